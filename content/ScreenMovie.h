#pragma once

#include "Codes/Catalogue/LessonSpec.h"
#include "runtime/MovieData.h"

namespace content {

// A lesson screen's movie: its top clip bound to the screen's class, a calm
// background, the title with the lesson number, every item its mechanics
// look up (drawn by their roles and placed by a layout computed from their
// counts), its own items, and the standard buttons it holds (those without
// behaviour drawn quiet), as direct children of the top clip. Only a screen
// without items shows the picture of its kind.
class ScreenMovie {
 public:
  static rt::MovieData Build(const catalogue::LessonSpec& lesson, const catalogue::ScreenSpec& screen);
};

}  // namespace content
