/*
 * Runs a stamping exercise with a carried pen. A pen click sets crtColor and hands over to
 * TakeOrPut, which sends the pens home, then attaches a pointer listener through which Follow
 * moves the chosen pen. Item clicks read crtColor, and -1 makes them do nothing. moveId and
 * moveStage describe the one active listener and are set and cleared together, with moveId 0
 * meaning none.
 */
#include "Print_JumpWithPen.h"

#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/ItemValues.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"

namespace Velunto::Games {

// The listener is removed only while its stage is still the current one; otherwise moveStage is
// left untouched, as it may no longer exist.
Print_JumpWithPen::~Print_JumpWithPen() {
  if (moveId != 0 && rt::Stage::Current() == moveStage) moveStage->OffPointer(moveId);
}

void Print_JumpWithPen::InitGame(const std::string& btnName, int _btnCount, int _colorCount, std::vector<int> _ans,
                                 rt::Clip* _container) {
  ans = std::move(_ans);
  container = _container;
  std::weak_ptr<Print_JumpWithPen> weak = weak_from_this();
  btns = ClickableClips(container, btnName, _btnCount, [weak](int i) {
    if (auto self = weak.lock()) self->OnBtnClick(i);
  });
  btnColors.clear();
  penInput.clear();
  for (int k = 0; k < _colorCount; ++k) {
    auto pen = ClipChild(container, "color" + std::to_string(k));
    btnColors.push_back(pen);
    // btnColors and penInput grow together, a missing pen included, so that one index serves both.
    penInput.push_back(pen ? PenInput{pen->MouseEnabled(), pen->MouseChildren()} : PenInput{});
    if (!pen) continue;
    // Home is recorded before Restart, which already moves the pens there.
    Vals(*pen).pos = rt::Point{pen->X(), pen->Y()};
    pen->GotoAndStop(k + 1);
    pen->On(rt::ev::Click, [weak](rt::Event& e) {
      auto self = weak.lock();
      if (self && e.CurrentTarget()) self->OnPenClick(*e.CurrentTarget());
    });
  }
  if (auto board = ClipChild(container, "penBoard")) {
    board->On(rt::ev::Click, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->TakeOrPut(false);
    });
  }
  Restart();
}

void Print_JumpWithPen::OnPenClick(const rt::Item& pen) {
  int k = IndexAfter(pen.Name(), "color");
  if (k < 0 || k >= static_cast<int>(btnColors.size())) return;
  // crtColor comes first because TakeOrPut uses it as an index. With pen 0 carried, a click on pen
  // 2 sends pen 0 home, and the next item click shows frame 4.
  crtColor = k;
  TakeOrPut(true);
}

void Print_JumpWithPen::OnBtnClick(int index) {
  if (crtColor < 0) return;
  if (auto btn = btns[index].lock()) btn->GotoAndStop(crtColor + 2);
}

void Print_JumpWithPen::TakeOrPut(bool takeUp) {
  if (moveId != 0) {
    if (rt::Stage::Current() == moveStage) moveStage->OffPointer(moveId);
    moveId = 0;
    moveStage = nullptr;
  }
  // The pen carried so far is not singled out: each pen still present gets its own pointer
  // settings back, which undoes the switch-off below.
  for (size_t k = 0; k < btnColors.size(); ++k) {
    auto pen = btnColors[k].lock();
    if (!pen) continue;
    if (Vals(*pen).pos) pen->SetXY(Vals(*pen).pos->x, Vals(*pen).pos->y);
    pen->SetMouseEnabled(penInput[k].mouseEnabled);
    pen->SetMouseChildren(penInput[k].mouseChildren);
  }
  if (!takeUp) {
    crtColor = -1;
    return;
  }
  // The carried pen lets the pointer through to the item or the tray beneath.
  if (auto pen = btnColors[crtColor].lock()) {
    pen->SetMouseEnabled(false);
    pen->SetMouseChildren(false);
  }
  if (!container) return;
  rt::Stage* stage = container->GetStage() ? container->GetStage() : rt::Stage::Current();
  if (!stage) return;
  std::weak_ptr<Print_JumpWithPen> weak = weak_from_this();
  // Tied to the screen: it goes when the screen leaves the stage.
  moveId = stage->OnPointer(rt::ev::Move, *container, [weak](rt::PointerEvent&) {
    if (auto self = weak.lock()) self->Follow();
  });
  moveStage = stage;
}

void Print_JumpWithPen::Follow() {
  if (crtColor < 0 || !container) return;
  if (auto pen = btnColors[crtColor].lock()) pen->SetXY(container->MouseX(), container->MouseY());
}

void Print_JumpWithPen::Restart() {
  crtColor = -1;
  TakeOrPut(false);
  for (auto& w : btns)
    if (auto btn = w.lock()) btn->GotoAndStop(1);
}

bool Print_JumpWithPen::Check() const {
  for (size_t i = 0; i < btns.size(); ++i) {
    auto btn = btns[i].lock();
    // A missing item or entry fails the check, while entries beyond the item count are ignored.
    if (i >= ans.size() || !btn || btn->CurrentFrame() != ans[i]) return false;
  }
  return true;
}

std::vector<rt::Clip*> Print_JumpWithPen::Btns() const { return Raw(btns); }
std::vector<rt::Clip*> Print_JumpWithPen::BtnColors() const { return Raw(btnColors); }

void Print_JumpWithPen::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnName, a._btnCount, a._colorCount, a._ans, _container);
}

}  // namespace Velunto::Games
