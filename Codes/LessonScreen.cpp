#include "LessonScreen.h"

namespace Codes {

LessonScreen::LessonScreen(ScreenFrame frame) : frame_(std::move(frame)) {
  On(rt::ev::AddedToStage, [this](rt::Event&) { init(); });
}

void LessonScreen::init() {
  if (started_) return;
  started_ = true;
  crtLes = frame_.label;
  InitEvents();
  PlayTitle(frame_.title);
  InitGame();
  OffAll(rt::ev::AddedToStage);
}

void LessonScreen::InitEvents() {
  for (const std::string& name : frame_.buttons) {
    rt::Item* btn = Child(name);
    if (!btn) continue;
    if (name == "btnRestart") AddBtnEvent(btn, [this] { Restart(); });
    else if (name == "btnCheck") AddBtnEvent(btn, [this] { Check(); });
    else if (name == "btnPrev") AddBtnEvent(btn, {}, frame_.prev);
    else if (name == "btnNext") AddBtnEvent(btn, {}, frame_.next);
    else AddBtnEvent(btn);
  }
}

void LessonScreen::Check() { ShowCheer(Judge()); }

}  // namespace Codes
