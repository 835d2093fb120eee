/*
 * Answers questions about a lesson by scanning its screens in order, comparing movie names as
 * plain text.
 */
#include "content/LessonPlan.h"

namespace content {

int LessonPlan::Games() const {
  int n = 0;
  for (const ScreenPlan& s : screens)
    if (s.movie.rfind("game", 0) == 0) ++n;
  return n;
}

// The first match wins; an unknown name gives null, so callers must check.
const ScreenPlan* LessonPlan::Screen(const std::string& movie) const {
  for (const ScreenPlan& s : screens)
    if (s.movie == movie) return &s;
  return nullptr;
}

}  // namespace content
