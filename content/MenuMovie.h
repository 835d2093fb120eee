#pragma once

#include "Codes/Catalogue/LessonSpec.h"
#include "runtime/MovieData.h"

namespace content {

// A lesson's menu movie (caidan): the lesson's number and title, four big
// entry cards a1 to a4 (scene, exploration, games, baobao), the Back and
// objectives buttons, and on top the screen area `container` with its
// `host`; the area hides the menu's own items while a screen is shown.
class MenuMovie {
 public:
  static constexpr double kCardW = 250, kCardH = 330;
  static rt::MovieData Build(const catalogue::LessonSpec& lesson);
};

}  // namespace content
