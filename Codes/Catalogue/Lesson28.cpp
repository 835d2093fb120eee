#include "Forms.h"
#include "LessonList.h"

namespace catalogue {
using namespace build;
LessonSpec Lesson28() { return Lesson01(); }
}
