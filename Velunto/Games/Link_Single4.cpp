/*
 * Adds a lock to pair linking: a click on the colour clip sets colorSelected, which the base class
 * reads through ClicksEnabled before it handles an item click, while its Check asks the Skipped
 * override which items to leave out.
 */
#include "Velunto/Games/Link_Single4.h"

#include "runtime/Clip.h"
#include "runtime/Item.h"

namespace Velunto::Games {

void Link_Single4::Init(const std::string& _btnName, const std::vector<int>& answer, rt::Clip* _container,
                        rt::Item* color) {
  Setup(_btnName, answer, _container);
  if (color) {
    std::weak_ptr<Link_Single4> weak = std::static_pointer_cast<Link_Single4>(weak_from_this().lock());
    color->On(rt::ev::Click, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->colorSelected = true;
    });
  }
  InitState();
}

// An unlinked item with entry -2 is skipped and so passes. A linked one goes on to the comparison,
// where a partner index of 0 or more cannot equal -2, so the check fails.
bool Link_Single4::Skipped(int entry, bool linked) const { return entry == -1 || (entry == -2 && !linked); }

void Link_Single4::Init(const Args& a, rt::Clip* container) {
  Init(a.btnName, a.answer, container, container ? container->Child(a.color) : nullptr);
}

}  // namespace Velunto::Games
