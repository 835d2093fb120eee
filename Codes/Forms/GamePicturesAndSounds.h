#pragma once

#include <vector>

#include "Codes/LessonScreen.h"

namespace Codes {

// Buttons that show pictures and speak: one button "btn" + k and one picture
// "mc" + k per numbered sound of the screen. The pictures start hidden; a
// click on button k shows picture k (pictures shown stay shown) and plays
// sound k on the shared channel. Restart hides them all and silences the
// channel. The Check button gives no verdict.
class GamePicturesAndSounds : public LessonScreen {
 public:
  using LessonScreen::LessonScreen;

  const std::vector<rt::Item*>& Pictures() const { return pictures; }

 protected:
  void InitGame() override;
  void Restart() override;

 private:
  void HideAll();

  std::vector<rt::Item*> pictures;
};

}  // namespace Codes
