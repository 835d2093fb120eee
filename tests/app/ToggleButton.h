#pragma once

#include "runtime/Clip.h"

// A clip that shows its next frame at each click, back to the first after the
// last. The test build of the program binds it to the class name
// "e2e/ToggleButton", which the movies of the headless smoke test and the
// desktop end-to-end test give their square.
class ToggleButton : public rt::Clip {
 public:
  static constexpr const char* kClassName = "e2e/ToggleButton";
  ToggleButton();
};
