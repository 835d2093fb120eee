#include "LessonScreen.h"

#include <algorithm>

#include "runtime/Log.h"
#include "runtime/Sound.h"

namespace Codes {

using Kind = catalogue::CheckRule::Kind;

namespace {

// With the intro-on-entry setting: the screen's introduction follows its
// title once the title has played to its end (at once on a screen without a
// title), if the screen is still shown then.
void IntroAfterTitle(LessonScreen& screen) {
  std::weak_ptr<rt::Item> self = screen.weak_from_this();
  auto speak = [self] {
    auto shown = std::static_pointer_cast<LessonScreen>(self.lock());
    if (!shown || !shown->OnStage()) return;  // the screen was left meanwhile
    shown->PlayIntro(true);
    // The Intro button offers stopping, as after a click on it.
    const std::vector<std::string>& buttons = shown->Spec().buttons;
    if (std::find(buttons.begin(), buttons.end(), "btnIntro") == buttons.end()) return;
    if (auto* btn = shown->ChildAs<rt::Clip>("btnIntro"); btn && btn->CurrentFrame() == 1) btn->GotoAndStop(2);
  };
  // A stopped channel never completes: any sound that cuts the title off
  // (Return, Next, the Intro button, the click of Restart) cancels this.
  if (screen.Spec().title && screen.common.channel) screen.common.channel->OnComplete(speak);
  else speak();
}

}  // namespace

LessonScreen::LessonScreen(const catalogue::ScreenSpec& spec) : spec_(spec) {
  On(rt::ev::AddedToStage, [this](rt::Event&) { init(); });
}

void LessonScreen::init() {
  if (started_) return;
  started_ = true;
  crtLes = spec_.label;
  InitEvents();
  PlayTitle(spec_.title);
  if (common.settings.introOnEntry) IntroAfterTitle(*this);
  InitGame();
  OffAll(rt::ev::AddedToStage);
}

void LessonScreen::InitEvents() {
  for (const std::string& name : spec_.buttons) {
    rt::Item* btn = Child(name);
    if (!btn) continue;
    if (name == "btnRestart") AddBtnEvent(btn, [this] { Restart(); });
    else if (name == "btnCheck") AddBtnEvent(btn, [this] { Check(); });
    else if (name == "btnPrev") AddBtnEvent(btn, {}, spec_.prev);
    else if (name == "btnNext") AddBtnEvent(btn, {}, spec_.next);
    else AddBtnEvent(btn);
  }
}

void LessonScreen::InitGame() {
  for (const catalogue::MechanicSpec& m : spec_.mechanics)
    mechanics_.push_back(catalogue::AdapterOf(m).Create(m, this));
}

void LessonScreen::Restart() {
  for (auto& m : mechanics_) m->Restart();
}

bool LessonScreen::Judge() {
  const catalogue::CheckRule& rule = spec_.check;
  auto call = [this](const catalogue::CheckCall& c) {
    if (c.mechanic < 0 || c.mechanic >= static_cast<int>(mechanics_.size())) {
      rt::Log::Write("check names no mechanic " + std::to_string(c.mechanic));
      return false;
    }
    return mechanics_[static_cast<size_t>(c.mechanic)]->Check(c.op, c.answer);
  };
  switch (rule.kind) {
    case Kind::Single:
    case Kind::AnyOf:
      for (const catalogue::CheckCall& c : rule.calls)
        if (call(c)) return true;
      return false;
    case Kind::AllOf:
      for (const catalogue::CheckCall& c : rule.calls)
        if (!call(c)) return false;
      return !rule.calls.empty();
    case Kind::Own:
      rt::Log::Write("own rule " + rule.rule + " has no screen form");
      return false;
    case Kind::Unwired:
    case Kind::Nothing:
      break;
  }
  return false;
}

void LessonScreen::Check() {
  // A Check button whose screen gives no verdict does nothing at all.
  if (spec_.check.kind == Kind::Nothing || spec_.check.kind == Kind::Unwired) return;
  ShowCheer(Judge());
}

}  // namespace Codes
