#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessSound.h"
#include "Script.h"

namespace rt {

class Renderer;
class Stage;

// Runs a stage without a window or an audio device, on a virtual clock: each
// displayed frame advances the stage's time by exactly 1000/fps ms, however
// long it took to compute. Sounds end after their real length in that time
// (HeadlessSound). Pictures are rendered only when asked for (a screenshot).
//
// While it exists the backend is the stage's sound system.
class HeadlessBackend {
 public:
  // `shotsDir`: where Shot() writes its files (made when missing).
  explicit HeadlessBackend(Stage& stage, std::string shotsDir = ".");
  ~HeadlessBackend();
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  Stage& GetStage() { return stage_; }
  HeadlessSound& Sound() { return sound_; }

  // One displayed frame: the clock moves on by one frame, due tasks run, then
  // timelines and per-frame callbacks.
  void Frame();
  void Frames(int n);
  // Frames until the stage's time has moved on by at least `ms`.
  void RunFor(double ms);

  // Pointer input in stage coordinates, as a mouse gives it: the pointer
  // moves to the point first when it is elsewhere. A click presses and
  // releases in the same turn.
  void Press(double x, double y);
  void Move(double x, double y);
  void Release(double x, double y);
  void Click(double x, double y);

  // Renders the current frame and writes it to shotsDir/`file`. False when
  // the file cannot be written.
  bool Shot(const std::string& file);
  // Writes `text` to shotsDir/`file` (folders made when missing). False when
  // the file cannot be written.
  bool Write(const std::string& file, const std::string& text);
  // Renders the current frame and writes it to `path`.
  bool SavePng(const std::string& path);
  // The current frame, rendered (one pixel per stage unit).
  const Renderer& Render();

  // The screens a script run looks into, front-most first (ScriptScreens).
  void SetScreens(ScriptScreens screens) { screens_ = std::move(screens); }

  // Runs a script: after one start-up frame, one script step and then one
  // frame, until the script ends or fails or the program quits. Returns the
  // script's exit code (0 when every command succeeded).
  int Run(std::vector<ScriptCommand> commands);

 private:
  void MoveTo(double x, double y);
  std::string InShots(const std::string& file) const;

  Stage& stage_;
  std::string shotsDir_;
  HeadlessSound sound_;
  SoundSystem* previousSound_;
  std::unique_ptr<Renderer> renderer_;
  ScriptScreens screens_;
  double fps_ = 0;          // frame rate the clock counts in
  double clockBase_ = 0;    // stage time when counting started
  double clockAt_ = -1;     // stage time after the last frame
  uint64_t framesSinceBase_ = 0;
};

}  // namespace rt
