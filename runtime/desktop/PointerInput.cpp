/*
 * Positions go through the Viewport into stage coordinates, and owner_ then decides whether the
 * Stage hears of them. A press is taken only while owner_ is None, and only the device that made
 * it can release it, so the stage gets presses and releases in matching pairs.
 */
#include "PointerInput.h"

#include "Viewport.h"
#include "runtime/Stage.h"

namespace rt {

bool PointerInput::Handle(const SDL_Event& e, const Viewport& view, Stage& stage) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      // With no owner the move still goes through, so the stage follows a hovering mouse.
      if (owner_ == Owner::Finger) return true;
      Point p = view.WindowToStage(e.motion.x, e.motion.y);
      stage.PointerMove(p.x, p.y);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = e.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
      Point p = view.WindowToStage(b.x, b.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (owner_ != Owner::None) return true;
        owner_ = Owner::Mouse;
        stage.PointerDown(p.x, p.y);
      } else {
        if (owner_ != Owner::Mouse) return true;
        owner_ = Owner::None;
        stage.PointerUp(p.x, p.y);
      }
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = e.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // made up from the mouse
      // With a drawable 1280 pixels wide, f.x = 0.5 is pixel 640, from which the left bar is
      // subtracted before dividing by the scale.
      Point p = view.FractionToStage(f.x, f.y);
      bool mine = owner_ == Owner::Finger && f.touchId == touch_ && f.fingerId == finger_;
      if (e.type == SDL_FINGERDOWN) {
        if (owner_ != Owner::None) return true;
        owner_ = Owner::Finger;
        touch_ = f.touchId;
        finger_ = f.fingerId;
        stage.PointerDown(p.x, p.y);
      } else if (!mine) {
        return true;
      } else if (e.type == SDL_FINGERMOTION) {
        stage.PointerMove(p.x, p.y);
      } else {
        // Cleared before the call, so Down() is already false while the stage handles the release.
        owner_ = Owner::None;
        stage.PointerUp(p.x, p.y);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace rt
