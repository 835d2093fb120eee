#pragma once

#include <string>
#include <vector>

#include "ScreenSpec.h"

namespace catalogue {

struct LessonSpec {
  int lesson = 0;     // 1 .. 28; its folder is "lession" + lesson
  std::string title;  // shown to teachers
  std::string topic;  // the maths of the lesson in one line
  std::vector<ScreenSpec> screens;  // qingjing, tanmi1, tanmi2, game1 .. gameN, baobao

  int GameCount() const;
  const ScreenSpec* Screen(const std::string& movie) const;
};

}  // namespace catalogue
