#pragma once

#include "Codes/Catalogue/OwnRules.h"
#include "Codes/LessonScreen.h"

namespace Codes {

// A game or baobao screen that judges by a rule of its own over what its
// mechanics show: the area texts (read after the rule's checks have written
// them), where the slot pieces lie, the regions' colours and the stamps'
// frames. Screens with other rules judge as every lesson screen does.
class GameOwnRule : public LessonScreen {
 public:
  using LessonScreen::LessonScreen;

  // What the rule reads off the screen now. The texts are read when the rule
  // first asks for them: the rule's checks run then, and write them.
  catalogue::Board ReadBoard();

 protected:
  bool Judge() override;
  // The values beyond the mechanics' (a form's own items); none here.
  virtual std::vector<int> OwnValues() { return {}; }

 private:
  std::vector<std::string> ReadTexts();
};

}  // namespace Codes
