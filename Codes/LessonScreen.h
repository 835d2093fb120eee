#pragma once

#include <memory>
#include <vector>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/ScreenSpec.h"
#include "Velunto/Base.h"

namespace Codes {

// A lesson screen: the top clip of its screen movie, run from its catalogue
// entry. Start-up runs once, when the clip is first on the display: label,
// standard buttons, title, then the screen's mechanics (InitGame). Screens of
// one form share a subclass and differ by their data.
class LessonScreen : public Velunto::Base {
 public:
  // `spec` is the catalogue's entry, which lives as long as the program.
  explicit LessonScreen(const catalogue::ScreenSpec& spec);
  const catalogue::ScreenSpec& Spec() const { return spec_; }
  bool Started() const { return started_; }
  // The screen's mechanics in catalogue order, once InitGame has run.
  const std::vector<std::unique_ptr<catalogue::Running>>& Mechanics() const { return mechanics_; }

  void init();

 protected:
  // Creates and initialises the screen's mechanics from the registry, with
  // the screen as their container; forms add their own handlers.
  virtual void InitGame();
  // The Restart button's action (after the click sound): every mechanic's
  // restart, in catalogue order.
  virtual void Restart();
  // The verdict of the Check button by the screen's check rule: one call,
  // alternatives tried only after a failure, or all calls each only after a
  // success. A screen's own rule is its form's to judge (false here, logged).
  virtual bool Judge();

 private:
  void InitEvents();
  void Check();

  const catalogue::ScreenSpec& spec_;
  std::vector<std::unique_ptr<catalogue::Running>> mechanics_;
  bool started_ = false;
};

}  // namespace Codes
