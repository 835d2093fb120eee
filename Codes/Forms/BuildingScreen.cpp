/*
 * Opens the building screen by starting its mechanics and at once putting them through their
 * restart.
 */
#include "BuildingScreen.h"

namespace Codes {

void BuildingScreen::InitGame() {
  LessonScreen::InitGame();
  // Has to follow the base call, which creates the mechanics that Restart goes through.
  Restart();
}

}  // namespace Codes
