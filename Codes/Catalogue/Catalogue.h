#pragma once

#include <string>
#include <vector>

#include "LessonSpec.h"

namespace catalogue {

// The volume's 28 lessons, built once.
const std::vector<LessonSpec>& Lessons();

// One lesson by number (1 .. 28), or null.
const LessonSpec* FindLesson(int lesson);

Value ToJson(const ScreenSpec& screen);
Value ToJson(const LessonSpec& lesson);

// The whole catalogue as JSON text (a list of lessons), as printed by
// `velunto catalogue`.
std::string CatalogueJson(int indent = 2);

}  // namespace catalogue
