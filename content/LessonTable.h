#pragma once

#include <vector>

#include "content/LessonPlan.h"

namespace content {

// The volume's 28 lessons as the generator makes them. Titles, screens
// (movie, class, label, chain, standard buttons) and every screen's
// narration come from the lesson catalogue (Codes/Catalogue), which the
// screen classes read too. The menu's own spoken texts, which the catalogue
// does not hold, live in LessonTable.cpp, one row per lesson.
class LessonTable {
 public:
  static constexpr int kLessons = 28;
  static const std::vector<LessonPlan>& Plans();
};

}  // namespace content
