#pragma once

#include <SDL.h>

#include <cstdint>

namespace rt {

class Stage;
class Viewport;

// Turns the window's mouse and touch events into the stage's single pointer.
// One device owns the pointer from press to release: a second finger, or the
// mouse while a finger is down, is ignored until the owner lets go. Mouse
// events that SDL makes up from touches are ignored (the touch itself is
// used), so a tap never counts twice. Only the left mouse button presses.
class PointerInput {
 public:
  // Returns true when the event was a pointer event (used or ignored).
  bool Handle(const SDL_Event& e, const Viewport& view, Stage& stage);
  bool Down() const { return owner_ != Owner::None; }

 private:
  enum class Owner { None, Mouse, Finger };
  Owner owner_ = Owner::None;
  SDL_TouchID touch_ = 0;
  SDL_FingerID finger_ = 0;
};

}  // namespace rt
