/*
 * Steps a clip on at click; of 3 frames, 3 % 3 + 1 gives 1.
 */
#include "ToggleButton.h"

ToggleButton::ToggleButton() {
  On(rt::ev::Click, [this](rt::Event&) { GotoAndStop(CurrentFrame() % TotalFrames() + 1); });
}
