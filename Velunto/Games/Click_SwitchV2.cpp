/*
 * Holds back the base class's click handling until the colour clip has been clicked. The colour
 * handler sets selectedColor, and the OnBtnClick override forwards picture clicks only while it is
 * set.
 */
#include "Click_SwitchV2.h"

#include "runtime/Event.h"

namespace Velunto::Games {

void Click_SwitchV2::Init(int _btnDefaultFrame, int _btnJumpFrame, std::vector<int> _ans, int btnCount,
                          rt::Clip* container, rt::Clip* color, const std::string& btnName) {
  btnDefaultFrame = _btnDefaultFrame;
  btnJumpFrame = _btnJumpFrame;
  ans = std::move(_ans);
  FindBtns(btnCount, container, btnName);
  if (color) {
    // weak_from_this gives the base type, hence the cast below; after the object is gone the cast
    // yields null and the click is ignored.
    std::weak_ptr<Click_Switch> weak = weak_from_this();
    color->On(rt::ev::Click, [weak](rt::Event&) {
      if (auto self = std::static_pointer_cast<Click_SwitchV2>(weak.lock())) self->selectedColor = true;
    });
  }
  Restart();
}

void Click_SwitchV2::OnBtnClick(int index) {
  if (selectedColor) Click_Switch::OnBtnClick(index);
}

void Click_SwitchV2::Init(const Args& a, rt::Clip* container) {
  rt::Clip* color = container ? container->ChildAs<rt::Clip>(a.color) : nullptr;
  Init(a._btnDefaultFrame, a._btnJumpFrame, a._ans, a.btnCount, container, color, a.btnName);
}

}  // namespace Velunto::Games
