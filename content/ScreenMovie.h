#pragma once

#include "Codes/Catalogue/LessonSpec.h"
#include "runtime/MovieData.h"

namespace content {

// A lesson screen's movie: its top clip bound to the screen's class, a calm
// background, a friendly picture of the screen's kind, the title with the
// lesson number, and the standard buttons the screen holds, as direct
// children of the top clip.
class ScreenMovie {
 public:
  static rt::MovieData Build(const catalogue::LessonSpec& lesson, const catalogue::ScreenSpec& screen);
};

}  // namespace content
