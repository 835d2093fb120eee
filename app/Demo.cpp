/*
 * Returns the built-in demo as one fixed script: clicks on named items, waits, screenshots and a
 * final quit.
 */
#include "Demo.h"

// The text begins right after the raw string's opening parenthesis, so the script's first line is
// its "#" line, not a blank one.
std::string DemoScript() {
  return R"(# The home screen with its introduction, then page 2 and back.
wait 12
shot 01-home-intro.png
click @mcIntro/btn
wait 6
shot 02-home-page1.png
click @btnPage1
wait 6
shot 03-home-page2.png
click @btnPage0
wait 6
# Lesson 5: its menu and each entry.
click @btn4
wait 24
shot 04-menu.png
click @a1
wait 24
shot 05-scene.png
click @btnReturn
wait 12
click @a2
wait 24
shot 06-exploration.png
click @btnNext
wait 24
shot 07-building.png
click @btnReturn
wait 12
click @a3
wait 24
shot 08-game1.png
click @btnNext
wait 24
shot 09-game2.png
click @btnCheck
wait 12
shot 10-feedback.png
wait 100
click @btnReturn
wait 12
click @a4
wait 24
shot 11-baobao.png
click @btnReturn
wait 12
click @btnBack
wait 12
shot 12-home-again.png
quit
)";
}
