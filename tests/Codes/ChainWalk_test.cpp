// A walk through every lesson's chain of games on the generated movies, as a
// child would make it: from the menu into game1, each judged game solved and
// checked on the way to the last game by Next, back to game1 by Prev, and
// Return to the menu. The movies and sounds the shell logs on the way must be
// the ones the chain's data and the screen frame call for, in order.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <regex>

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
#include "runtime/Log.h"
#include "runtime/Stage.h"

namespace {

using catalogue::ScreenSpec;
using Kind = catalogue::CheckRule::Kind;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The shell with one lesson's menu open.
struct Walker : play::LiveShell {
  bool ScreenAreaShown() const {
    rt::Clip* menu = Menu();
    rt::Item* container = menu ? menu->Child("container") : nullptr;
    return container && container->Visible();
  }

  bool OpenMenu(int lesson) {
    const std::string path = catalogue::LessonFolder(lesson) + "/caidan";
    if (!home || !Codes::StartPath(*home, path)) return false;
    for (int i = 0; i < 200; ++i) {
      session.Frames(1);
      const auto& lines = rt::Log::Lines();
      if (!lines.empty() && lines.back() == "start: " + path) return Menu() != nullptr;
    }
    return false;
  }

  // Waits for a fresh instance of `movie`, started, in the screen area.
  bool Arrives(const std::string& movie, const Codes::LessonScreen* before, std::string& why) {
    for (int i = 0; i < 200; ++i) {
      Codes::LessonScreen* s = Shown();
      if (s && s != before && s->Started() && s->Spec().movie == movie && ScreenAreaShown()) {
        session.Frames(2);
        return true;
      }
      session.Frames(1);
    }
    Codes::LessonScreen* s = Shown();
    why = movie + " did not arrive; shown: " + (s ? s->Spec().movie : std::string("nothing"));
    return false;
  }

  // Whether a child could press the screen's standard button `name`.
  bool Offers(const std::string& name) const {
    Codes::LessonScreen* s = Shown();
    rt::Item* b = s ? s->Child(name) : nullptr;
    for (const rt::Item* at = b; at; at = at->Parent())
      if (!at->Visible()) return false;
    return b != nullptr;
  }
};

// The movie and sound paths among log lines; which cheer or fail movie a
// feedback picked is left open (dui*, cuo*).
std::vector<std::string> Paths(const std::vector<std::string>& lines) {
  static const std::regex feedback(R"((Shared/Movies/(dui|cuo))[0-9]+\.vmv$)");
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.ends_with(".vmv") || l.ends_with(".mp3")) out.push_back(std::regex_replace(l, feedback, "$1*.vmv"));
  return out;
}

// What the walk must log for a lesson, from its chain in the catalogue. A
// game screen plays the shared title only as game1, on every entry.
std::vector<std::string> Expected(int lesson, const std::vector<const ScreenSpec*>& chain) {
  const std::string dir = "Volume7/" + catalogue::LessonFolder(lesson) + "/";
  auto enter = [&](std::vector<std::string>& out, const ScreenSpec& s) {
    out.push_back(dir + s.movie + ".vmv");
    if (s.movie == "game1") out.push_back(dir + "../Shared/Sounds/Game_Title.mp3");
  };
  std::vector<std::string> out;
  for (const ScreenSpec* s : chain) {
    enter(out, *s);
    if (s->check.kind != Kind::Unwired && s->check.kind != Kind::Nothing) out.push_back("Volume7/Shared/Movies/dui*.vmv");
  }
  for (size_t i = chain.size() - 1; i-- > 0;) enter(out, *chain[i]);
  out.push_back(dir + "../Shared/Sounds/Sd_DJ.mp3");
  return out;
}

std::string Listed(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "\n    " + s;
  return out;
}

// One lesson's walk; empty when it went as the data says.
std::string Walk(const catalogue::LessonSpec& lesson) {
  // The chain by its Next targets from game1.
  std::vector<const ScreenSpec*> chain;
  for (const ScreenSpec* s = lesson.Screen("game1"); s; s = s->next.empty() ? nullptr : lesson.Screen(Lower(s->next))) {
    chain.push_back(s);
    if (chain.size() > static_cast<size_t>(catalogue::kMaxGames)) return "the chain does not end";
  }
  if (chain.size() != static_cast<size_t>(lesson.GameCount())) return "the chain from game1 does not reach every game";

  Walker w;
  if (!w.OpenMenu(lesson.lesson)) return "the menu did not open";
  // Check marks the log for itself, so the walk keeps its own place.
  const uint64_t mark = rt::Log::Written();
  std::string why;
  if (!w.ClickMenuEntry(catalogue::KindOf("game1")->entry, why) || !w.Arrives("game1", nullptr, why)) return why;
  for (size_t i = 0; i < chain.size(); ++i) {
    const ScreenSpec& s = *chain[i];
    if (s.check.kind != Kind::Unwired && s.check.kind != Kind::Nothing) {
      std::vector<play::Attempt> attempts = play::Attempts(s, why);
      if (attempts.empty()) return s.movie + ": " + why;
      if (!w.session.Do(attempts.front().plan, why)) return s.movie + ": " + why;
      const play::Feedback f = w.session.Check(why);
      if (!why.empty()) return s.movie + ": " + why;
      if (f != play::Feedback::Cheer) return s.movie + ": solved, Check gave " + play::FeedbackName(f);
    }
    if (i + 1 == chain.size()) {
      if (w.Offers("btnNext")) return s.movie + " is the last game but offers Next";
      break;
    }
    const Codes::LessonScreen* before = w.Shown();
    if (!w.session.Click("btnNext", why) || !w.Arrives(chain[i + 1]->movie, before, why)) return s.movie + ": Next: " + why;
  }
  for (size_t i = chain.size() - 1; i > 0; --i) {
    const Codes::LessonScreen* before = w.Shown();
    if (!w.session.Click("btnPrev", why) || !w.Arrives(chain[i - 1]->movie, before, why))
      return chain[i]->movie + ": Prev: " + why;
  }
  if (w.Offers("btnPrev")) return "game1 offers Prev";
  if (!w.session.Click("btnReturn", why)) return "game1: " + why;
  w.session.Frames(4);
  if (w.ScreenAreaShown()) return "Return left the screen area shown";

  const std::vector<std::string> got = Paths(rt::Log::Since(mark));
  const std::vector<std::string> want = Expected(lesson.lesson, chain);
  if (got != want) return "movies and sounds logged:" + Listed(got) + "\n  not:" + Listed(want);
  return "";
}

TEST(ChainWalk, EveryLessonsGamesByNextAndPrevLoadAndSoundAsTheirChainSays) {
  int walked = 0, screens = 0;
  std::string failed;
  for (const catalogue::LessonSpec& lesson : catalogue::Lessons()) {
    std::string result;
    try {
      result = Walk(lesson);
    } catch (const std::exception& x) {
      result = x.what();
    }
    if (!result.empty()) failed += "\n  " + catalogue::LessonFolder(lesson.lesson) + ": " + result;
    else ++walked, screens += lesson.GameCount();
  }
  std::cout << "walked the game chains of " << walked << " lessons (" << screens << " games)\n";
  EXPECT_EQ(walked, catalogue::kLessons) << failed;
}

}  // namespace
