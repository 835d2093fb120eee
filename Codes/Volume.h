#pragma once

#include "Codes/Catalogue/Catalogue.h"

namespace Codes {

// The volume's composition, read from the lesson catalogue so that the
// screen classes, the content generator and the automation agree.
struct Volume {
  static constexpr int number = 7;
  static constexpr int lessons = 28;
  // Game screens of lesson n (1 to 28); 0 for no such lesson.
  static int Games(int lesson) {
    const catalogue::LessonSpec* l = catalogue::FindLesson(lesson);
    return l ? l->GameCount() : 0;
  }
};

}  // namespace Codes
