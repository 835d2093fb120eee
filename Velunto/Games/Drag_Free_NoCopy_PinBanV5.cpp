/*
 * Runs a board where pieces are dragged into areas, optionally snapped into place, and judged in
 * three ways. OnRelease makes the dropped piece current for Rotate and, when isClose is set,
 * copies an area's position to it. Check and Check3 start from the pieces and ask whether each is
 * in its area, sharing AreaFor for the lookup; Check2 starts from the areas and asks whether an
 * accepted piece sits on each. The checks read live positions and change nothing.
 */
#include "Drag_Free_NoCopy_PinBanV5.h"

#include "Velunto/Games/Pieces.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace Velunto::Games {

namespace {

// A piece's position in window coordinates.
rt::Point WindowPos(const rt::Item* btn) {
  rt::Point p{btn->X(), btn->Y()};
  return btn->Parent() ? btn->Parent()->LocalToGlobal(p) : p;
}

}  // namespace

void Drag_Free_NoCopy_PinBanV5::InitGame(int btnCount, const std::string& btnName, int areaCount,
                                         rt::Clip* _container, std::optional<std::vector<double>> _scales,
                                         double rotateTri, bool _isClose) {
  container = _container;
  // An empty list of scales gives no scale to apply: treated as none.
  scales = (_scales && !_scales->empty()) ? std::move(_scales) : std::nullopt;
  perRotateValue = rotateTri;
  isClose = _isClose;
  drag_.Reset(btnCount > 0 ? btnCount : 0);
  std::weak_ptr<Drag_Free_NoCopy_PinBanV5> self = weak_from_this();
  btns = Pieces(container, btnName, btnCount, "Drag_Free_NoCopy_PinBanV5", [self](int i) {
    if (auto m = self.lock()) m->OnPress(i);
  });
  areas = IndexedChildren(container, "area", areaCount, "Drag_Free_NoCopy_PinBanV5");
  if (container && container->HasChild("btnRotate")) {
    container->Child("btnRotate")->On(rt::ev::Click, [self](rt::Event&) {
      if (auto m = self.lock()) m->Rotate();
    });
  }
  Restart();
}

void Drag_Free_NoCopy_PinBanV5::OnPress(int i) {
  std::weak_ptr<Drag_Free_NoCopy_PinBanV5> self = weak_from_this();
  drag_.Press(btns[i], i, [self, i] {
    if (auto m = self.lock()) m->OnRelease(i);
  });
}

void Drag_Free_NoCopy_PinBanV5::OnRelease(int i) {
  rt::Item* btn = btns[i];
  crtBtn = btn;
  btn->StopDrag();
  if (!isClose) return;
  // Only the piece's own position is tested against the areas, not its outline, so a piece that
  // merely overlaps an area does not snap.
  rt::Point p = WindowPos(btn);
  // Areas are tried in index order and the first hit wins, so where two overlap the lower index
  // takes the piece.
  for (rt::Item* area : areas) {
    if (area && area->HitTestPoint(p.x, p.y, true)) {
      // The area's coordinates are copied unchanged. Check2 compares them for exact equality, so
      // an added offset or rounding here would make it fail.
      btn->SetXY(area->X(), area->Y());
      break;
    }
  }
}

void Drag_Free_NoCopy_PinBanV5::Rotate() {
  if (!crtBtn) return;
  crtBtn->SetRotation(crtBtn->Rotation() + perRotateValue);
}

void Drag_Free_NoCopy_PinBanV5::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  crtBtn = nullptr;
  for (rt::Item* btn : btns) {
    if (!btn) continue;
    if (scales) btn->SetScale((*scales)[0], (*scales)[0]);
    btn->SetRotation(0);
    GoHome(btn);
  }
}

rt::Item* Drag_Free_NoCopy_PinBanV5::AreaFor(const std::vector<int>& ans, int i, const char* check) const {
  rt::Item* area = nullptr;
  // Only the upper bound is tested: callers must skip negative answers first, as Check and Check3
  // do. With three areas an answer of 3 leaves area null.
  if (i < static_cast<int>(ans.size()) && ans[i] < static_cast<int>(areas.size())) area = areas[ans[i]];
  // A missing piece is logged too, but the area may then be returned non-null, which is why
  // callers test both.
  if (!area || !btns[i])
    rt::Log::Write(std::string("Drag_Free_NoCopy_PinBanV5 ") + check + ": piece " + std::to_string(i) +
                   " has no area to be judged against");
  return area;
}

bool Drag_Free_NoCopy_PinBanV5::Check(const std::vector<int>& ans) const {
  for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
    // With ans {1,-1,0}, piece 0 must be in area 1, piece 1 is skipped and piece 2 must be in area
    // 0. A piece past the end of ans is not skipped; it gets no area and fails the check.
    if (i < static_cast<int>(ans.size()) && ans[i] < 0) continue;
    rt::Item* area = AreaFor(ans, i, "Check");
    if (!area || !btns[i]) return false;
    rt::Point p = WindowPos(btns[i]);
    if (!area->HitTestPoint(p.x, p.y, true)) return false;
  }
  return true;
}

bool Drag_Free_NoCopy_PinBanV5::Check3(const std::vector<int>& ans) const {
  for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
    if (i < static_cast<int>(ans.size()) && ans[i] < 0) continue;
    rt::Item* area = AreaFor(ans, i, "Check3");
    if (!area || !btns[i]) return false;
    // This compares the two items directly, so a piece can pass here although its position lies
    // outside the area.
    if (!btns[i]->HitTestObject(*area)) return false;
  }
  return true;
}

// With sets {{0,1},{},{2}}, area 0 needs piece 0 or 1, area 1 is not judged and area 2 needs piece
// 2. Pieces that no set lists are not looked at, wherever they lie.
bool Drag_Free_NoCopy_PinBanV5::Check2(const std::vector<std::vector<int>>& sets) const {
  for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
    if (i >= static_cast<int>(sets.size())) {
      rt::Log::Write("Drag_Free_NoCopy_PinBanV5 Check2: no answer for area " + std::to_string(i));
      return false;
    }
    if (sets[i].empty()) continue;
    rt::Item* area = areas[i];
    bool found = false;
    for (int b : sets[i]) {
      // A listed index that names no piece counts as a piece that is not there.
      if (!area || b < 0 || b >= static_cast<int>(btns.size()) || !btns[b]) continue;
      // Exact comparison of doubles works for snapped pieces because OnRelease assigned them these
      // very values.
      if (btns[b]->X() == area->X() && btns[b]->Y() == area->Y()) {
        found = true;
        break;
      }
    }
    // A missing area also ends here when its set is not empty, since each listed piece was skipped
    // above.
    if (!found) return false;
  }
  return true;
}

void Drag_Free_NoCopy_PinBanV5::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnCount, a.btnName, a.areaCount, _container, a._scales, a.rotateTri, a.isClose);
}

}  // namespace Velunto::Games
