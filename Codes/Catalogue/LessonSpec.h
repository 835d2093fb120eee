#pragma once

#include <string>
#include <vector>

#include "ScreenSpec.h"

namespace catalogue {

struct LessonSpec {
  int lesson = 0;     // 1 .. kLessons; its folder is LessonFolder(lesson)
  std::string title;  // shown to teachers
  std::string topic;  // the maths of the lesson in one line
  std::string objectives;  // spoken by the menu's objectives button
  std::vector<ScreenSpec> screens;  // qingjing, tanmi1, tanmi2, game1 .. gameN, baobao

  int GameCount() const;
  // The menu's spoken introduction.
  std::string MenuIntro() const;
  const ScreenSpec* Screen(const std::string& movie) const;
};

}  // namespace catalogue
