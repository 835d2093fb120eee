#include "Forms.h"
#include "LessonList.h"

namespace catalogue {
using namespace build;
LessonSpec Lesson23() { return Lesson01(); }
}
