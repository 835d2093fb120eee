/*
 * Lets pieces be spread over areas and judges only how many lie in each one. InitGame collects
 * pieces and areas by name and index, OnPress runs the drag, and Check works from the positions at
 * the moment it is called, so no tally is kept between drops. Null entries in the piece and area
 * lists keep their index, which lines up areas, counts and expected numbers.
 */
#include "Drag_Free_NoCopy_CountArea.h"

#include "Velunto/Common.h"
#include "Velunto/Games/Pieces.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace Velunto::Games {

namespace {

// Used for the log line only: {2,0,1} becomes "2,0,1" and an empty list an empty string.
std::string Join(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s;
}

}  // namespace

void Drag_Free_NoCopy_CountArea::InitGame(const std::string& btnName, const std::string& _areaName, int btnCount,
                                          int areaCount, std::vector<int> _ans, rt::Clip* _container,
                                          bool isSetTop) {
  areaName = _areaName;
  ans = std::move(_ans);
  container = _container;
  setTop = isSetTop;
  drag_.Reset(btnCount > 0 ? btnCount : 0);
  std::weak_ptr<Drag_Free_NoCopy_CountArea> self = weak_from_this();
  btns = Pieces(container, btnName, btnCount, "Drag_Free_NoCopy_CountArea", [self](int i) {
    if (auto m = self.lock()) m->OnPress(i);
  });
  areas = IndexedChildren(container, areaName, areaCount, "Drag_Free_NoCopy_CountArea");
  Restart();
}

void Drag_Free_NoCopy_CountArea::OnPress(int i) {
  std::weak_ptr<Drag_Free_NoCopy_CountArea> self = weak_from_this();
  drag_.Press(btns[i], i, [self, i] {
    if (auto m = self.lock()) m->btns[i]->StopDrag();
  });
  if (setTop) Common::getInstance().SetTop(btns[i]);
}

void Drag_Free_NoCopy_CountArea::Restart() {
  rt::Log::Write("restart");
  for (rt::Item* btn : btns) GoHome(btn);
}

bool Drag_Free_NoCopy_CountArea::Check() const {
  std::vector<int> counts(areas.size(), 0);
  for (size_t i = 0; i < areas.size(); ++i) {
    if (!areas[i]) continue;
    for (rt::Item* btn : btns) {
      if (!btn) continue;
      rt::Point p{btn->X(), btn->Y()};
      // A piece's x and y are relative to its parent, while the hit test takes window coordinates,
      // so they are converted first.
      if (btn->Parent()) p = btn->Parent()->LocalToGlobal(p);
      // There is no break after a hit: a piece lying where two areas overlap counts in both.
      if (areas[i]->HitTestPoint(p.x, p.y, false)) ++counts[i];
    }
  }
  rt::Log::Write("counts " + Join(counts) + " ans " + Join(ans));
  // With ans {2,1}, counts {2,1} pass and {1,2} fail. Pieces outside all areas are not counted and
  // do not fail the check by themselves, and expected numbers beyond the last area are ignored.
  for (size_t i = 0; i < areas.size(); ++i) {
    // An area without an expected count never matches.
    if (i >= ans.size() || !areas[i] || ans[i] != counts[i]) return false;
  }
  return true;
}

void Drag_Free_NoCopy_CountArea::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnName, a._areaName, a.btnCount, a.areaCount, a._ans, _container, a.isSetTop);
}

}  // namespace Velunto::Games
