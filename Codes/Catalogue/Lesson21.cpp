#include "Forms.h"
#include "LessonList.h"

namespace catalogue {
using namespace build;
LessonSpec Lesson21() { return Lesson01(); }
}
