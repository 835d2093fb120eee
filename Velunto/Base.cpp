/*
 * Gives lesson screens their shared actions, mainly by passing the screen or its label on to the
 * Common instance. AddBtnEvent picks a click handler by the button's name. Handlers that need the
 * screen hold it weakly, so they do not keep it alive and do nothing once it is gone.
 */
#include "Base.h"

#include "Names.h"
#include "PressLook.h"
#include "runtime/Log.h"

namespace Velunto {

Base::Base() : common(Common::getInstance()) {}

std::string Base::FoldTitle(const std::string& label) {
  if (label == Common::lbTanMi1 || label == Common::lbTanMi2) return Common::lbTanMi;
  const int k = IndexAfter(label, "Game");
  if (k >= 1 && k <= 10) return Common::lbGame;
  return label;
}

// Only a missing name is folded from the label: TanMi2 plays the title TanMi, while PlayIntro
// keeps the two stages apart.
void Base::PlayTitle(bool flag, const std::string& name) {
  common.PlayTitle(flag, name.empty() ? FoldTitle(crtLes) : name);
}

void Base::PlayIntro(bool flag, const std::string& name) { common.PlayIntro(flag, name.empty() ? crtLes : name); }

void Base::PlayDJ() { common.PlayDJ(); }

void Base::BackToMenu() { common.Back(this); }

void Base::ShowCheer(bool verdict) { common.ShowCheer(verdict, this, Child("btnCheck")); }

void Base::AddBtnEvent(rt::Item* btn, std::function<void()> action, const std::string& target) {
  if (!btn) return;
  const std::string& name = btn->Name();
  // The screen must already be owned by a shared_ptr here; in a constructor this would be empty
  // and the handlers would find no screen.
  std::weak_ptr<rt::Item> self = weak_from_this();
  auto screen = [self]() { return std::static_pointer_cast<Base>(self.lock()); };
  std::function<void(rt::Event&)> onClick;
  if (name == "btnIntro") {
    onClick = [screen](rt::Event& e) {
      auto s = screen();
      auto* b = dynamic_cast<rt::Clip*>(e.CurrentTarget());
      if (!s || !b) return;
      // The button's frame is the toggle's state: a click on frame 1 starts the introduction and
      // shows frame 2, the next click stops it.
      bool playing = b->CurrentFrame() == 1;
      s->PlayIntro(playing);
      b->GotoAndStop(playing ? 2 : 1);
    };
  } else if (name == "btnReturn") {
    onClick = [screen](rt::Event&) {
      if (auto s = screen()) s->BackToMenu();
    };
  } else if (name == "btnRestart") {
    onClick = [screen, action](rt::Event&) {
      auto s = screen();
      if (!s) return;
      s->PlayDJ();
      if (action) action();
    };
  } else if (name == "btnCheck") {
    onClick = [action](rt::Event&) {
      if (action) action();
    };
  } else if (name == "btnNext" || name == "btnPrev") {
    // Targets are labels but movies are named in lower case, so Game2 is requested as game2.
    std::string lower = target;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    onClick = [screen, lower](rt::Event&) {
      if (lower.empty()) {
        rt::Log::Write("url is empty");
        return;
      }
      if (auto s = screen()) s->common.LoadGameOrTanmi(lower, s.get());
    };
  } else {
    return;
  }
  btn->On(rt::ev::Click, std::move(onClick));
  PressLook::Add(btn);
}

}  // namespace Velunto
