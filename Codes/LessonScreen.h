#pragma once

#include "ScreenFrame.h"
#include "Velunto/Base.h"

namespace Codes {

// A lesson screen: the top clip of its screen movie. Start-up runs once,
// when the clip is first on the display: label, standard buttons, title,
// then the screen's mechanics (InitGame). Screens of one form share a
// subclass and differ by their data.
class LessonScreen : public Velunto::Base {
 public:
  explicit LessonScreen(ScreenFrame frame);
  const ScreenFrame& Frame() const { return frame_; }
  bool Started() const { return started_; }

  void init();

 protected:
  // Creates and initialises the screen's mechanics and its own handlers.
  virtual void InitGame() {}
  // The Restart button's action (after the click sound).
  virtual void Restart() {}
  // The verdict of the Check button.
  virtual bool Judge() { return false; }

 private:
  void InitEvents();
  void Check();

  ScreenFrame frame_;
  bool started_ = false;
};

}  // namespace Codes
