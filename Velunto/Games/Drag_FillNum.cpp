/*
 * Lets labelled pieces be dragged onto areas and compares the labels found there with the expected
 * ones. Init writes the labels, records the starting state and connects each piece to Press, whose
 * drag ends in Release, where the piece snaps. No assignment is stored at that point: Check works
 * out from the present positions which piece covers which area. In transform mode the recorded
 * matrices and rotations let Restart and a missed drop undo an earlier snap.
 */
#include "Velunto/Games/Drag_FillNum.h"

#include <charconv>

#include "Velunto/Common.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"

namespace Velunto::Games {

Drag_FillNum::Label::Label(int n) : text(std::to_string(n)), number(true) {}

Drag_FillNum::Label::Label(double n) : number(true) {
  // The shortest text that reads back as the same number: 2 for 2.0, 1.5 for 1.5.
  char buf[64];
  // to_chars writes no terminating zero, so the string is built only up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  text = ec == std::errc() ? std::string(buf, end) : std::to_string(n);
}

Drag_FillNum::Label::Label(const char* s) : text(s ? s : "") {}

Drag_FillNum::Label::Label(std::string s) : text(std::move(s)) {}

rt::TextField* Drag_FillNum::Txt(const rt::Item* item) {
  auto* clip = dynamic_cast<const rt::Clip*>(item);
  return clip ? clip->ChildAs<rt::TextField>("txt") : nullptr;
}

void Drag_FillNum::Init(const std::string& btnName, const std::string& areaName, const std::vector<Label>& btnNums,
                        const std::vector<Label>& _ans, rt::Clip* container, bool _isTransform) {
  ans = _ans;
  isTransform = _isTransform;
  btns.assign(btnNums.size(), nullptr);
  // The slots exist even without a container; they stay null and Check reads them as empty text.
  areas.assign(ans.size(), nullptr);
  oriRotation_.assign(btnNums.size(), 0);
  drag_.Reset(btnNums.size());
  if (!container) return;

  std::weak_ptr<Drag_FillNum> weak = weak_from_this();
  for (std::size_t i = 0; i < btnNums.size(); ++i) {
    rt::Item* btn = container->Child(btnName + std::to_string(i));
    btns[i] = btn;
    if (!btn) continue;
    if (rt::TextField* txt = Txt(btn)) txt->SetText(btnNums[i].text);
    if (isTransform) {
      Vals(*btn).trans = btn->GetMatrix();
      oriRotation_[i] = btn->Rotation();
    }
    Vals(*btn).pos = rt::Point{btn->X(), btn->Y()};
    btn->On(rt::ev::Press, [weak, i](rt::Event&) {
      if (auto self = weak.lock()) self->Press(i);
    });
  }
  for (std::size_t i = 0; i < ans.size(); ++i) areas[i] = container->Child(areaName + std::to_string(i));
  Restart();
}

void Drag_FillNum::Press(std::size_t i) {
  std::weak_ptr<Drag_FillNum> weak = weak_from_this();
  drag_.Press(btns[i], i, [weak, i] {
    if (auto self = weak.lock()) self->Release(i);
  });
}

void Drag_FillNum::Release(std::size_t i) {
  rt::Item* btn = btns[i];
  btn->StopDrag();
  for (rt::Item* area : areas) {
    if (area && area->HitTestPoint(btn->X(), btn->Y(), false)) {
      btn->SetXY(area->X(), area->Y());
      if (isTransform) btn->SetMatrix(area->GetMatrix());
      return;
    }
  }
  // Reached only when no area was hit. An earlier snap may have left the piece with an area's
  // rotation, so it gets back the one it had at Init.
  if (isTransform) btn->SetRotation(oriRotation_[i]);
}

void Drag_FillNum::Restart() {
  Common::getInstance().ResetBtnPos(btns);
  if (!isTransform) return;
  for (rt::Item* btn : btns)
    if (btn && Vals(*btn).trans) btn->SetMatrix(*Vals(*btn).trans);
}

bool Drag_FillNum::Check() { return Check(ans); }

bool Drag_FillNum::Check(const std::vector<Label>& answers) {
  // Reading: the last piece in index order whose box covers the area's position.
  std::vector<std::string> read(areas.size());
  // Every area is read and shows its reading before judging starts, so a mismatch in area 0 does
  // not keep area 3 from being updated.
  for (std::size_t a = 0; a < areas.size(); ++a) {
    rt::Item* area = areas[a];
    if (!area) continue;
    for (rt::Item* btn : btns) {
      // The reverse of the test in Release: here the area's position is tested against the piece's
      // box. There is no early exit, so if pieces 1 and 4 both cover it, the text of 4 remains.
      if (!btn || !btn->HitTestPoint(area->X(), area->Y(), false)) continue;
      const rt::TextField* txt = Txt(btn);
      read[a] = txt ? txt->Text() : "";
    }
    if (rt::TextField* txt = Txt(area)) txt->SetText(read[a]);
  }
  // Judging.
  for (std::size_t a = 0; a < areas.size(); ++a) {
    if (a >= answers.size()) {
      rt::Log::Write("Drag_FillNum area " + std::to_string(a) + " reads \"" + read[a] + "\", no answer given");
      return false;
    }
    // An area that no piece covers reads as empty and so matches only an empty label. A label made
    // from 2.0 holds "2", which equals a piece showing "2" but not one showing "2.0".
    if (read[a] != answers[a].text) {
      rt::Log::Write("Drag_FillNum area " + std::to_string(a) + " reads \"" + read[a] + "\", expected \"" +
                     answers[a].text + "\"");
      return false;
    }
  }
  return true;
}

void Drag_FillNum::Init(const Args& a, rt::Clip* container) {
  Init(a.btnName, a.areaName, a.btnNums, a._ans, container, a._isTransform);
}

}  // namespace Velunto::Games
