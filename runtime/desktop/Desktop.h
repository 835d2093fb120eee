#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class Clip;
class Stage;

struct DesktopOptions {
  bool windowed = false;     // a resizable window instead of full screen
  std::string script;        // automation script file run against the window ("" for none)
  std::string shotsDir;      // folder for the script's screenshots
  // Called once the window and the audio device exist (the stage's sound
  // system is set), before the first frame: load the main movie here.
  std::function<void(Stage&)> start;
  // The loaded screens, front-most first, where the script looks for its
  // targets and which `items` describes (empty: the whole stage).
  std::function<std::vector<Clip*>()> screens;
  // Asked before each step of the start-up and on every turn of the loop
  // (at least once a frame); true ends the run as closing the window does.
  // The program answers it from a flag that its signal handlers set.
  std::function<bool()> stopRequested;
  // Asked on every turn of the loop until it answers true: the first frame is
  // presented only then (or after kReadyTimeoutMs, or a minute of the stage's
  // frames), so that the window opens
  // on the screen that was asked for and nothing else. While it says false
  // the loop runs frames back to back on the stage's frame time, without
  // waiting for the wall clock. Empty: ready at once.
  std::function<bool()> ready;
  static constexpr double kReadyTimeoutMs = 5000;

  // Kiosk use: closing the window is refused (logged), the window stays full
  // screen and on top where the window system allows, and holding
  // Ctrl+Alt+Q for two seconds ends the run as closing the window does.
  bool kiosk = false;
  // The mouse pointer is hidden (touch screens).
  bool hideCursor = false;
  // No sound is heard: the audio device is not opened; sounds still end after
  // their real length.
  bool mute = false;
};

// Shows the stage in a real window with mouse, touch and the audio device,
// and runs the loop until the program quits. Returns the exit code.
int RunDesktop(Stage& stage, const DesktopOptions& options);

}  // namespace rt
