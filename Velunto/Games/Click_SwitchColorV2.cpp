/*
 * Lets the child paint pictures with a chosen colour. A click on a colour clip stores its paint
 * frame in crtColor and lights that clip; a click on a picture then shows this frame, or wipes the
 * picture if it already does. Picture frame 1 means unpainted, so a colour clip's frame k paints
 * with frame k + 1 and answers are compared with frame - 1. The object must be owned by a
 * shared_ptr before Init, as the handlers hold it weakly.
 */
#include "Click_SwitchColorV2.h"

#include "Velunto/Games/ItemHelpers.h"
#include "runtime/Event.h"

namespace Velunto::Games {

namespace {
// Returns 0 for a missing picture, which the checks can tell from a real frame because frames
// count from 1.
int FrameOf(const std::vector<std::weak_ptr<rt::Clip>>& list, size_t i) {
  auto c = i < list.size() ? list[i].lock() : nullptr;
  return c ? c->CurrentFrame() : 0;
}
}  // namespace

void Click_SwitchColorV2::Init(const std::string& btnName, int btnCount, const std::vector<int>& colorIndexs,
                               std::vector<int> _ans, rt::Clip* container) {
  ans = std::move(_ans);
  std::weak_ptr<Click_SwitchColorV2> weak = weak_from_this();
  btns = ClickableClips(container, btnName, btnCount, [weak](int i) {
    if (auto self = weak.lock()) self->OnBtnClick(i);
  });
  colors.clear();
  for (size_t i = 0; i < colorIndexs.size(); ++i) {
    auto color = ClipChild(container, "color" + std::to_string(i));
    // A missing colour is stored too, so that position j keeps matching the name "color" + j in
    // Light.
    colors.push_back(color);
    if (!color) continue;
    color->GotoAndStop(colorIndexs[i]);
    color->On(rt::ev::Click, [weak](rt::Event& e) {
      auto self = weak.lock();
      auto* clip = e.CurrentTarget() && e.CurrentTarget()->GetType() == rt::Item::Type::Clip
                       ? static_cast<rt::Clip*>(e.CurrentTarget())
                       : nullptr;
      if (self && clip) self->OnColorClick(*clip);
    });
  }
}

void Click_SwitchColorV2::OnColorClick(rt::Clip& color) {
  int c = IndexAfter(color.Name(), "color");
  // A colour clip on frame 3 sets crtColor to 4, and a picture painted with it meets the answer 3.
  crtColor = color.CurrentFrame() + 1;
  Light(c);
}

void Click_SwitchColorV2::Light(int index) {
  for (size_t j = 0; j < colors.size(); ++j) {
    auto color = colors[j].lock();
    if (!color) continue;
    if (rt::Item* light = color->Child("light")) light->SetVisible(static_cast<int>(j) == index);
  }
}

void Click_SwitchColorV2::OnBtnClick(int index) {
  auto btn = btns[index].lock();
  // Before any colour is chosen there is nothing to paint with.
  if (!btn || crtColor == 0) return;
  if (btn->CurrentFrame() == crtColor)
    btn->GotoAndStop(1);
  else
    btn->GotoAndStop(crtColor);
}

void Click_SwitchColorV2::Restart() {
  // Paint frame 2 belongs to a colour clip on frame 1, so it matches the lit color0 when
  // colorIndexs starts with 1.
  crtColor = 2;
  Light(0);
  for (auto& w : btns)
    if (auto btn = w.lock()) btn->GotoAndStop(1);
}

bool Click_SwitchColorV2::Check(const std::optional<std::vector<int>>& _ans) const {
  const std::vector<int>& a = _ans ? *_ans : ans;
  for (size_t i = 0; i < a.size(); ++i) {
    int frame = FrameOf(btns, i);
    if (frame == 0 || frame - 1 != a[i]) return false;
  }
  return true;
}

bool Click_SwitchColorV2::CheckIngoreColor(const std::optional<std::vector<int>>& _ans) const {
  const std::vector<int>& a = _ans ? *_ans : ans;
  for (size_t i = 0; i < a.size(); ++i) {
    int frame = FrameOf(btns, i);
    if (frame == 0) return false;
    // Answer 0 wants an unpainted picture, any other answer a painted one: for {0, 3}, frames 1
    // and 2 pass here, while Check would want 1 and 4.
    if (a[i] == 0 ? frame != 1 : frame == 1) return false;
  }
  return true;
}

std::vector<rt::Clip*> Click_SwitchColorV2::Btns() const { return Raw(btns); }
std::vector<rt::Clip*> Click_SwitchColorV2::Colors() const { return Raw(colors); }

void Click_SwitchColorV2::Init(const Args& a, rt::Clip* container) {
  Init(a.btnName, a.btnCount, a.colorIndexs, a._ans, container);
}

}  // namespace Velunto::Games
