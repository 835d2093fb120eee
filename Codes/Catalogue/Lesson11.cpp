#include "Forms.h"
#include "LessonList.h"

namespace catalogue {
using namespace build;
LessonSpec Lesson11() { return Lesson01(); }
}
