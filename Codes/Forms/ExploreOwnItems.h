#pragma once

#include "Codes/Catalogue/Forms.h"
#include "Codes/LessonScreen.h"

namespace Codes {

// The screens that drive their own items: the exploration screens of own
// buttons and animations, and the scene screens with toggles, a pager or
// labelled animations. One class for all of them, reading the form's table
// of clicks and effects (catalogue::OwnTable): the forms differ only in which
// clips their clicks touch and how, which is data, so a new form is a table
// entry and not a class. InitGame attaches a click handler to each trigger
// and puts the items in their start state; Restart applies the table's
// restart effects after the mechanics' restarts.
class OwnItemsScreen : public LessonScreen {
 public:
  // `table` belongs to the catalogue and lives as long as the program.
  OwnItemsScreen(const catalogue::ScreenSpec& spec, const catalogue::OwnTable& table);

 protected:
  void InitGame() override;
  void Restart() override;

 private:
  void Click(const catalogue::OwnTrigger& trigger);
  void Apply(const std::vector<catalogue::OwnEffect>& effects);
  void Apply(const catalogue::OwnEffect& effect);
  rt::Clip* ClipOf(const std::string& item);

  const catalogue::OwnTable& table_;
};

}  // namespace Codes
