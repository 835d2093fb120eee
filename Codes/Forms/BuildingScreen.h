#pragma once

#include "Codes/LessonScreen.h"

namespace Codes {

// The building screens: one form for all lessons, bound to each lesson's
// tray configuration (the catalogue entry's Drag_Free_Copy_Tanmi3). After
// the mechanic's start-up the screen restarts, so it always opens with the
// tray closed and no copies; Restart is the mechanic's.
class BuildingScreen : public LessonScreen {
 public:
  using LessonScreen::LessonScreen;

 protected:
  void InitGame() override;
};

}  // namespace Codes
