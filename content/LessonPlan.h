#pragma once

#include <string>
#include <vector>

namespace content {

// What the generator makes for one screen movie of a lesson.
struct ScreenPlan {
  std::string movie;   // qingjing, tanmi1, tanmi2, game1 .. game8, baobao
  std::string cls;     // the class its top clip is bound to ("lession5/game1")
  std::string label;   // names its sounds: "Qingjing", "TanMi1", "Game3", ...
  std::string title;   // the title text shown at the top of the screen
  std::string prev;    // label of the Prev target, "" for none
  std::string next;    // label of the Next target, "" for none
  std::vector<std::string> buttons;  // standard buttons the movie holds
  std::string intro;   // spoken introduction (label + "_Intro.mp3")
  struct Sound {
    int number = 1;
    std::string text;
  };
  std::vector<Sound> sounds;  // numbered screen sounds (label + "_Sd" + n + ".mp3")
};

// What the generator makes for one lesson: its menu, its screens and the
// menu's spoken introduction and objectives.
struct LessonPlan {
  int number = 0;          // 1 .. 28
  std::string title;       // shown on the menu and spoken in its introduction
  std::string menuIntro;   // Caidan_Intro.mp3
  std::string objectives;  // Caidan_Mubiao.mp3
  std::vector<ScreenPlan> screens;
};

}  // namespace content
