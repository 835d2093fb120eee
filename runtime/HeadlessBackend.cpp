#include "HeadlessBackend.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Renderer.h"
#include "Stage.h"

namespace rt {

HeadlessBackend::HeadlessBackend(Stage& stage, std::string shotsDir)
    : stage_(stage), shotsDir_(std::move(shotsDir)), sound_(stage), previousSound_(stage.Sound()) {
  stage_.SetSound(&sound_);
}

HeadlessBackend::~HeadlessBackend() {
  if (stage_.Sound() == &sound_) stage_.SetSound(previousSound_);
}

void HeadlessBackend::Frame() {
  // The clock is counted in frames from the last change of frame rate, not
  // summed up step by step: after 6 frames at 24 fps it reads 250 ms exactly,
  // so that a task due then runs on that frame.
  if (stage_.Fps() != fps_ || stage_.Now() != clockAt_) {
    fps_ = stage_.Fps();
    clockBase_ = stage_.Now();
    framesSinceBase_ = 0;
  }
  ++framesSinceBase_;
  double due = clockBase_ + static_cast<double>(framesSinceBase_) * 1000.0 / fps_;
  stage_.Tick(due - stage_.Now());
  clockAt_ = stage_.Now();
  // Without a renderer nobody collects the areas to repaint; a renderer made
  // later starts with a full redraw anyway.
  if (!renderer_) stage_.TakeDamage();
}

void HeadlessBackend::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void HeadlessBackend::RunFor(double ms) {
  double end = stage_.Now() + ms;
  // A small tolerance: 1000/fps does not add up exactly in floating point.
  while (stage_.Now() < end - 1e-6) Frame();
}

void HeadlessBackend::MoveTo(double x, double y) {
  if (stage_.PointerX() != x || stage_.PointerY() != y) stage_.PointerMove(x, y);
}

void HeadlessBackend::Press(double x, double y) {
  MoveTo(x, y);
  stage_.PointerDown(x, y);
}

void HeadlessBackend::Move(double x, double y) { stage_.PointerMove(x, y); }

void HeadlessBackend::Release(double x, double y) {
  MoveTo(x, y);
  stage_.PointerUp(x, y);
}

void HeadlessBackend::Click(double x, double y) {
  MoveTo(x, y);
  stage_.PointerDown(x, y);
  stage_.PointerUp(x, y);
}

const Renderer& HeadlessBackend::Render() {
  int w = std::max(1, static_cast<int>(std::lround(stage_.Width())));
  int h = std::max(1, static_cast<int>(std::lround(stage_.Height())));
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>(w, h);
  } else if (renderer_->Width() != w || renderer_->Height() != h) {
    renderer_->Resize(w, h, 1, 0, 0);
  }
  renderer_->Render(stage_);
  return *renderer_;
}

bool HeadlessBackend::SavePng(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  return Render().SavePng(path);
}

std::string HeadlessBackend::InShots(const std::string& file) const {
  return (std::filesystem::path(shotsDir_.empty() ? "." : shotsDir_) / file).string();
}

bool HeadlessBackend::Shot(const std::string& file) { return SavePng(InShots(file)); }

bool HeadlessBackend::Write(const std::string& file, const std::string& text) {
  namespace fs = std::filesystem;
  fs::path p(InShots(file));
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

int HeadlessBackend::Run(std::vector<ScriptCommand> commands) {
  ScriptHooks hooks{.shot = [this](const std::string& file) { return Shot(file); },
                    .write = [this](const std::string& file, const std::string& text) { return Write(file, text); },
                    .screens = screens_};
  ScriptRunner runner(stage_, std::move(commands), std::move(hooks));
  Frame();
  while (!runner.Done() && !stage_.QuitRequested()) {
    runner.Step();
    if (runner.ExitCode() != 0 || stage_.QuitRequested()) break;
    Frame();
  }
  return runner.ExitCode();
}

}  // namespace rt
