/*
 * Adds opening, closing and scrolling of the tray to an inner Drag_Free_CopyInHost, which does the
 * copying itself. InitGame sets up that inner game first, then hooks the menu button and the panel
 * background, and finishes through Restart. The handlers hold weak references, so they do nothing
 * once this object is gone. Visibility is changed in OpenMenu alone, and Restart uses it to finish
 * with the tray closed.
 */
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"

#include <cmath>

#include "runtime/Clip.h"

namespace Velunto::Games {

void Drag_Free_Copy_Tanmi3::InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits,
                                     rt::Clip* _container, const std::vector<double>& _scales, double rotateTri,
                                     const std::vector<std::string>& btnTxts, bool _isSetTop) {
  container = _container;
  perRotateValue = rotateTri;
  gameTm2 = std::make_shared<Drag_Free_CopyInHost>();
  gameTm2->InitGame(btnCount, btnName, _limits, _container, _scales, rotateTri, btnTxts, _isSetTop);
  // Without a container the inner game has still been set up, but no handler is attached and
  // Restart is not run.
  if (!container) return;

  std::weak_ptr<Drag_Free_Copy_Tanmi3> weak = weak_from_this();
  if (rt::Item* btnMenu = container->Child("btnMenu")) {
    btnMenu->On(rt::ev::Click, [weak](rt::Event&) {
      auto self = weak.lock();
      if (!self) return;
      // The open state is read from the menu item itself, so there is no separate flag to keep in
      // step.
      rt::Item* menu = self->container->Child("menu");
      self->OpenMenu(!(menu && menu->Visible()));
    });
  }
  auto* panel = container->ChildAs<rt::Clip>("panelHost");
  if (rt::Item* bg = panel ? panel->Child("bg") : nullptr) {
    bg->On(rt::ev::Press, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->StartScroll();
    });
    bg->On(rt::ev::Out, [weak](rt::Event& e) {
      if (weak.lock()) e.CurrentTarget()->StopDrag();
    });
    bg->On(rt::ev::Release, [weak](rt::Event& e) {
      if (weak.lock()) e.CurrentTarget()->StopDrag();
    });
  }
  Restart();
}

void Drag_Free_Copy_Tanmi3::StartScroll() {
  rt::Item* panel = container->Child("panelHost");
  rt::Item* cover = container->Child("mcCover");
  if (!panel || !cover) return;
  // For a window 400 high and a panel 1000 high, span is -600, so y may run from -600 (end of the
  // panel showing) to 0 (its start showing).
  double span = cover->Height() - panel->Height();
  panel->StartDrag(false, rt::Rect{panel->X(), span, 1, std::fabs(span)});
}

void Drag_Free_Copy_Tanmi3::OpenMenu(bool flag) {
  if (!container) return;
  if (rt::Item* menu = container->Child("menu")) menu->SetVisible(flag);
  if (rt::Item* panel = container->Child("panelHost")) panel->SetVisible(flag);
}

void Drag_Free_Copy_Tanmi3::Restart() {
  if (gameTm2) gameTm2->Restart();
  OpenMenu(false);
}

void Drag_Free_Copy_Tanmi3::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnCount, a.btnName, a._limits, _container, a._scales, a.rotateTri, a.btnTxts.value_or(std::vector<std::string>{}),
           a._isSetTop);
}

}  // namespace Velunto::Games
