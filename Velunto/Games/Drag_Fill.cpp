/*
 * Lets pieces be dragged onto areas and judges the result by coordinates alone. Init looks up
 * both, stores the home positions that Restart returns to and connects each piece to Press. Press
 * hands the drag to drag_ with a callback into Release, which snaps the piece, and Check later
 * compares positions through Lies.
 */
#include "Velunto/Games/Drag_Fill.h"

#include <algorithm>

#include "Velunto/Common.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"

namespace Velunto::Games {

void Drag_Fill::Init(const std::string& btnName, const std::string& areaName, const std::vector<int>& _ans,
                     rt::Clip* container, int _btnCount) {
  ans = _ans;
  // Only -1 stands for the answer's length; another negative count such as -3 is raised to 0 and
  // gives no pieces.
  const std::size_t btnCount = _btnCount != -1 ? static_cast<std::size_t>(std::max(_btnCount, 0)) : ans.size();
  const std::size_t areaCount = ans.size();

  btns.assign(btnCount, nullptr);
  areas.assign(areaCount, nullptr);
  drag_.Reset(btnCount);
  if (!container) return;

  std::weak_ptr<Drag_Fill> weak = weak_from_this();
  for (std::size_t i = 0; i < btnCount; ++i) {
    rt::Item* btn = container->Child(btnName + std::to_string(i));
    btns[i] = btn;
    // A missing piece keeps its null slot, so the later indices still agree with the answer.
    if (!btn) continue;
    Vals(*btn).pos = rt::Point{btn->X(), btn->Y()};
    btn->On(rt::ev::Press, [weak, i](rt::Event&) {
      if (auto self = weak.lock()) self->Press(i);
    });
  }
  for (std::size_t i = 0; i < areaCount; ++i) areas[i] = container->Child(areaName + std::to_string(i));
  Restart();
}

void Drag_Fill::Press(std::size_t i) {
  std::weak_ptr<Drag_Fill> weak = weak_from_this();
  drag_.Press(btns[i], i, [weak, i] {
    if (auto self = weak.lock()) self->Release(i);
  });
}

void Drag_Fill::Release(std::size_t i) {
  rt::Item* btn = btns[i];
  btn->StopDrag();
  for (rt::Item* area : areas) {
    if (area && area->HitTestPoint(btn->X(), btn->Y(), false)) {
      btn->SetXY(area->X(), area->Y());
      // The snap has moved the piece, so going on would test the next area with the new position.
      break;
    }
  }
}

void Drag_Fill::Restart() { Common::getInstance().ResetBtnPos(btns); }

bool Drag_Fill::Lies(int index, const rt::Item* area) const {
  if (index < 0 || static_cast<std::size_t>(index) >= btns.size()) return false;
  const rt::Item* btn = btns[static_cast<std::size_t>(index)];
  // Exact equality works because Release copies the area's own coordinates. Several pieces can lie
  // on one area at once.
  return btn && area && area->X() == btn->X() && area->Y() == btn->Y();
}

bool Drag_Fill::Check() const { return Check(ans); }

bool Drag_Fill::Check(const std::vector<int>& answers) const {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // An area without an answer entry cannot be right.
    if (i >= answers.size()) return false;
    // With answers {2, -1}, piece 2 must lie on area 0 and area 1 is passed over.
    if (answers[i] < 0) continue;
    if (!Lies(answers[i], areas[i])) return false;
  }
  return true;
}

void Drag_Fill::Init(const Args& a, rt::Clip* container) {
  Init(a.btnName, a.areaName, a._ans, container, a._btnCount);
}

}  // namespace Velunto::Games
