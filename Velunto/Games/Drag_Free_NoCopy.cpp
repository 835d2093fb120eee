/*
 * Lets pieces be dragged and dropped anywhere, with no judging of where they lie. A press goes
 * from the handler set in InitGame to OnPress, which starts the drag and passes on the release
 * action; OnRelease then records the piece that Rotate will turn. InitGame must run on an object
 * held by a shared_ptr, because its handlers reach it through weak_from_this.
 */
#include "Drag_Free_NoCopy.h"

#include "Velunto/Games/Pieces.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace Velunto::Games {

void Drag_Free_NoCopy::InitGame(int btnCount, const std::string& btnName, rt::Clip* _container,
                                std::optional<std::vector<double>> _scales, double rotateTri,
                                bool _isResetRotation) {
  container = _container;
  // An empty list of scales gives no scale to apply: treated as none.
  scales = (_scales && !_scales->empty()) ? std::move(_scales) : std::nullopt;
  perRotateValue = rotateTri;
  isResetRotation = _isResetRotation;
  drag_.Reset(btnCount > 0 ? btnCount : 0);
  std::weak_ptr<Drag_Free_NoCopy> self = weak_from_this();
  btns = Pieces(container, btnName, btnCount, "Drag_Free_NoCopy", [self](int i) {
    if (auto m = self.lock()) m->OnPress(i);
  });
  if (container && container->HasChild("btnRotate")) {
    container->Child("btnRotate")->On(rt::ev::Click, [self](rt::Event&) {
      if (auto m = self.lock()) m->Rotate();
    });
  }
  Restart();
}

void Drag_Free_NoCopy::OnPress(int i) {
  std::weak_ptr<Drag_Free_NoCopy> self = weak_from_this();
  drag_.Press(btns[i], i, [self, i] {
    if (auto m = self.lock()) m->OnRelease(i);
  });
}

void Drag_Free_NoCopy::OnRelease(int i) {
  // The current piece changes at release, not at press, so a click on the rotate button acts on
  // the last piece dropped.
  crtBtn = btns[i];
  btns[i]->StopDrag();
}

void Drag_Free_NoCopy::Rotate() {
  if (!crtBtn) return;
  // The step adds to the present angle: with a step of 45, a piece at 90 goes to 135.
  crtBtn->SetRotation(crtBtn->Rotation() + perRotateValue);
}

void Drag_Free_NoCopy::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  // Forgetting the piece keeps a later rotate click from turning one that has just been put home.
  crtBtn = nullptr;
  for (rt::Item* btn : btns) {
    if (!btn) continue;
    if (scales) btn->SetScale((*scales)[0], (*scales)[0]);
    if (isResetRotation) btn->SetRotation(0);
    GoHome(btn);
  }
}

void Drag_Free_NoCopy::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnCount, a.btnName, _container, a._scales, a.rotateTri, a._isResetRotation);
}

}  // namespace Velunto::Games
