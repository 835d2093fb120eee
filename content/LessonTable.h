#pragma once

#include <vector>

#include "content/LessonPlan.h"

namespace content {

// The volume's 28 lessons as the generator makes them: titles, the number of
// games, and every spoken text (menu introduction, objectives, each screen's
// introduction). The texts live in LessonTable.cpp, one row per lesson.
class LessonTable {
 public:
  static constexpr int kLessons = 28;
  static const std::vector<LessonPlan>& Plans();
  // The screen movies of a lesson with `games` games, in menu order, with
  // their labels, classes, chain and buttons.
  static std::vector<ScreenPlan> Screens(int lesson, int games);
};

}  // namespace content
