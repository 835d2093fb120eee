#pragma once

#include <SDL.h>

namespace rt {

// The teacher's way out of a kiosk: Ctrl+Alt+Q held down for kHoldMs ends
// the run. Letting go of any of the three keys starts the count again; key
// repeats change nothing.
class QuitChord {
 public:
  static constexpr double kHoldMs = 2000;

  // Keyboard events and the loss of the keyboard focus (others are
  // ignored); `nowMs` is the loop's clock.
  void Handle(const SDL_Event& e, double nowMs);
  // True once the chord has been held long enough.
  bool Due(double nowMs) const { return held_ && nowMs - since_ >= kHoldMs; }
  bool Held() const { return held_; }

 private:
  bool q_ = false, ctrl_ = false, alt_ = false;
  bool held_ = false;
  double since_ = 0;
};

}  // namespace rt
