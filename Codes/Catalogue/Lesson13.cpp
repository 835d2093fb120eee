#include "Forms.h"
#include "LessonList.h"

namespace catalogue {
using namespace build;
LessonSpec Lesson13() { return Lesson01(); }
}
