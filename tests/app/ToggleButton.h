#pragma once

#include "runtime/Clip.h"

// A clip that shows its next frame at each click, back to the first after the
// last. Movies shown with --movie bind a kind to it by the class name
// "e2e/ToggleButton" (the desktop end-to-end test clicks one).
class ToggleButton : public rt::Clip {
 public:
  static constexpr const char* kClassName = "e2e/ToggleButton";
  ToggleButton();
};
