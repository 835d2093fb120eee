// The play-through on the generated movies: every game and baobao screen of
// the volume opened by the shell's own steps, as the program opens it, and
// played by pointer events at its items' places on the stage. Return then
// takes the screen away with all it made.

#include <gtest/gtest.h>

#include <memory>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "LiveShell.h"
#include "PlayThrough.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Stage.h"

namespace {

using catalogue::ScreenSpec;
using Kind = catalogue::CheckRule::Kind;

using play::Entry;
using play::GamesAndBaobao;

TEST(PlayThroughMovies, EveryJudgedScreenCheersOnlyForARightAnswerAndLeavesNothingBehind) {
  int played = 0, judged = 0;
  std::vector<std::string> failed;
  for (const Entry& e : GamesAndBaobao()) {
    if (e.screen->check.kind == Kind::Unwired || e.screen->check.kind == Kind::Nothing) continue;
    ++judged;
    std::string why;
    std::vector<play::Attempt> attempts;
    try {
      attempts = play::Attempts(*e.screen, why);
    } catch (const std::exception& x) {
      why = x.what();
    }
    if (attempts.empty()) {
      failed.push_back(e.Where() + ": " + why);
      continue;
    }
    play::LiveShell shell;
    if (!shell.Open(e.lesson, *e.screen)) {
      failed.push_back(e.Where() + ": the screen did not open");
      continue;
    }
    std::string result;
    for (size_t i = 0; i < attempts.size() && result.empty(); ++i) {
      if (i > 0 && !shell.session.Click("btnRestart", why)) {
        result = why;
        break;
      }
      if (!shell.session.Do(attempts[i].plan, why)) {
        result = attempts[i].what + ": " + why;
        break;
      }
      const play::Feedback f = shell.session.Check(why);
      const play::Feedback want = attempts[i].cheer ? play::Feedback::Cheer : play::Feedback::Fail;
      if (!why.empty()) result = attempts[i].what + ": " + why;
      else if (f != want)
        result = attempts[i].what + " gave " + play::FeedbackName(f) + ", not " + play::FeedbackName(want);
    }
    // Leaving and coming back: the old screen goes with all it made and a
    // new one starts.
    std::weak_ptr<rt::Item> screen = shell.Shown()->weak_from_this();
    if (result.empty() && !shell.session.Click("btnReturn", why)) result = why;
    shell.session.Frames(4);
    if (result.empty() && !shell.ClickMenuEntry(catalogue::KindOf(e.screen->movie)->entry, why)) result = why;
    shell.session.Frames(10);
    if (result.empty() && !screen.expired()) result = "the screen outlives leaving it and coming back";
    if (!result.empty()) failed.push_back(e.Where() + " (" + e.screen->form + "): " + result);
    else ++played;
  }
  std::cout << "played through " << played << " of " << judged << " judged game and baobao screens on their movies\n";
  std::string list;
  for (const std::string& f : failed) list += "\n  " + f;
  EXPECT_TRUE(failed.empty()) << failed.size() << " screens:" << list;
}

}  // namespace
