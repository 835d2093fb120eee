// Tap-to-place on the generated movies: every screen with a drag mechanic,
// opened by the shell's own steps and played twice, once by held drags and
// once by taps (a tap on the piece, a tap on the place). Both ways give the
// same verdict on every try, each the verdict the try must give, and leave the
// screen looking the same after every try.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Catalogue.h"
#include "LiveShell.h"
#include "PlayThrough.h"
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"
#include "Velunto/Games/Drag_Free_NoCopy.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "runtime/TextField.h"

namespace {

using catalogue::ScreenSpec;
using Kind = catalogue::CheckRule::Kind;
using rt::DragMode;

const char* ModeName(DragMode m) { return m == DragMode::Tap ? "taps" : "held drags"; }

std::string Round(double v) {
  std::ostringstream o;
  o << std::round(v * 100) / 100;
  return o.str();
}

// Everything a child sees of an item and what is inside it: for each item in
// drawing order its place in the tree, name, visibility, box on the stage,
// frame and text. Glows are left out (a carried piece wears one).
void Look(const rt::Item& it, const std::string& path, std::string& out) {
  out += path + " " + it.Name() + (it.Visible() ? "" : " hidden");
  const rt::Rect b = it.GetBounds();
  if (!b.Empty()) out += " " + Round(b.x) + "," + Round(b.y) + " " + Round(b.w) + "x" + Round(b.h);
  if (auto* t = dynamic_cast<const rt::TextField*>(&it)) out += " '" + t->Text() + "'";
  if (auto* c = dynamic_cast<const rt::Clip*>(&it)) {
    out += " @" + std::to_string(c->CurrentFrame());
    out += "\n";
    for (int i = 0; i < c->NumChildren(); ++i) Look(*c->ChildAt(i), path + "/" + std::to_string(i), out);
    return;
  }
  out += "\n";
}

std::string LookOf(const rt::Item* screen) {
  std::string out;
  if (screen) Look(*screen, "", out);
  return out;
}

// The classes of a screen's mechanics that move pieces by dragging, and the
// pens, which are taken up and put down by clicks.
std::set<std::string> DragClasses(const ScreenSpec& s) {
  static const std::set<std::string> drags = {
      "Drag_Fill",        "Drag_Fill2",     "Drag_FillNum",          "Drag_FillNumCopy",          "Drag_Free_NoCopy",
      "Drag_Free_Copy_Tanmi3", "Drag_Free_NoCopy_CountArea", "Drag_Free_NoCopy_PinBanV5", "Print_JumpWithPen"};
  std::set<std::string> out;
  for (const auto& m : s.mechanics)
    if (drags.count(catalogue::AdapterOf(m).Class())) out.insert(catalogue::AdapterOf(m).Class());
  return out;
}

using play::Entry;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The screens with a drag class that `wanted` accepts, in the volume's
// order, and the drag classes they have.
std::vector<Entry> DragScreens(const std::function<bool(const Entry&)>& wanted, std::set<std::string>& covered) {
  std::vector<Entry> out;
  for (const auto& l : catalogue::Lessons())
    for (const auto& s : l.screens) {
      const Entry e{l.lesson, &s};
      const std::set<std::string> classes = DragClasses(s);
      if (classes.empty() || !wanted(e)) continue;
      // Under the sanitizers every drag class is still played both ways,
      // on the first screens that bring it in, to keep the run short.
      if (kSanitized && std::includes(covered.begin(), covered.end(), classes.begin(), classes.end())) continue;
      covered.insert(classes.begin(), classes.end());
      out.push_back(e);
    }
  return out;
}

// The shell with the drag mode set and the cheer and fail movies chosen
// always the same way, so that two runs can be compared.
struct Shell : play::LiveShell {
  explicit Shell(DragMode mode) {
    stage.SetDragMode(mode);
    Velunto::Common::getInstance().random = [] { return 0.0; };
  }
};

// One run of the tries of a judged screen: per try its verdict and the look
// of the screen before Check; empty with `why` when the run broke off.
std::vector<std::string> PlayJudged(const Entry& e, const std::vector<play::Attempt>& attempts, DragMode mode,
                                    std::string& why) {
  Shell shell(mode);
  if (!shell.Open(e.lesson, *e.screen)) {
    why = "the screen did not open";
    return {};
  }
  std::vector<std::string> out;
  for (size_t i = 0; i < attempts.size(); ++i) {
    if (i > 0 && !shell.session.Click("btnRestart", why)) return {};
    if (!shell.session.Do(attempts[i].plan, why)) {
      why = attempts[i].what + ": " + why;
      return {};
    }
    const std::string look = LookOf(shell.Shown());
    const play::Feedback f = shell.session.Check(why);
    if (!why.empty()) {
      why = attempts[i].what + ": " + why;
      return {};
    }
    const play::Feedback want = attempts[i].cheer ? play::Feedback::Cheer : play::Feedback::Fail;
    if (f != want) {
      why = attempts[i].what + " gave " + play::FeedbackName(f) + ", not " + play::FeedbackName(want);
      return {};
    }
    out.push_back(attempts[i].what + ": " + play::FeedbackName(f) + "\n" + look);
  }
  return out;
}

// The first line where two looks part.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string l, m;
  while (true) {
    const bool more = static_cast<bool>(std::getline(x, l)), more2 = static_cast<bool>(std::getline(y, m));
    if (!more && !more2) return "";
    if (l != m || more != more2) return "held: " + (more ? l : "(end)") + "\n    taps: " + (more2 ? m : "(end)");
  }
}

TEST(TapPlace, JudgedScreensGiveTheSameVerdictsByTapsAsByHeldDrags) {
  std::set<std::string> covered;
  const std::vector<Entry> chosen = DragScreens([](const Entry& e) {
    return e.screen->check.kind != Kind::Unwired && e.screen->check.kind != Kind::Nothing;
  }, covered);
  for (const char* c : {"Drag_Fill", "Drag_Fill2", "Drag_FillNum", "Drag_FillNumCopy", "Drag_Free_NoCopy",
                        "Drag_Free_NoCopy_CountArea", "Drag_Free_NoCopy_PinBanV5", "Print_JumpWithPen"})
    EXPECT_TRUE(covered.count(c)) << "no judged screen with " << c;
  std::vector<std::string> failed;
  int played = 0;
  for (const Entry& e : chosen) {
    std::string why;
    const std::vector<play::Attempt> attempts = play::Attempts(*e.screen, why);
    if (attempts.empty()) {
      failed.push_back(e.Where() + ": " + why);
      continue;
    }
    std::map<DragMode, std::vector<std::string>> runs;
    for (DragMode mode : {DragMode::Hold, DragMode::Tap}) {
      why.clear();
      runs[mode] = PlayJudged(e, attempts, mode, why);
      if (runs[mode].empty()) failed.push_back(e.Where() + " by " + ModeName(mode) + ": " + why);
    }
    if (runs[DragMode::Hold].empty() || runs[DragMode::Tap].empty()) continue;
    bool same = true;
    for (size_t i = 0; i < attempts.size() && same; ++i)
      if (std::string d = FirstDifference(runs[DragMode::Hold][i], runs[DragMode::Tap][i]); !d.empty()) {
        failed.push_back(e.Where() + ", " + attempts[i].what + ": taps leave another screen\n    " + d);
        same = false;
      }
    if (same) ++played;
  }
  std::cout << "played " << played << " of " << chosen.size() << " judged drag screens both ways\n";
  std::string list;
  for (const std::string& f : failed) list += "\n  " + f;
  EXPECT_TRUE(failed.empty()) << failed.size() << " screens:" << list;
}

// Screens without a verdict, and copying trays, compared by what the screen
// looks like after pieces are placed, rotated and put back on the tray.
std::vector<std::string> PlayFree(const Entry& e, DragMode mode, std::string& why) {
  Shell shell(mode);
  if (!shell.Open(e.lesson, *e.screen)) {
    why = "the screen did not open";
    return {};
  }
  play::Session& s = shell.session;
  std::vector<std::string> looks;
  auto look = [&] { looks.push_back(LookOf(shell.Shown())); };
  auto has = [&](const std::string& name) { return shell.Shown() && shell.Shown()->Lookup(name); };
  for (const auto& m : e.screen->mechanics) {
    const std::string cls = catalogue::AdapterOf(m).Class();
    if (cls == "Drag_Free_Copy_Tanmi3") {
      // Copies out of the open tray onto the stage, one turned, one laid back
      // on the tray.
      const auto& a = m.ArgsAs<Velunto::Games::Drag_Free_Copy_Tanmi3::Args>();
      auto tile = [&](int k) { return "panelHost/" + a.btnName + std::to_string(k); };
      auto open = [&] { return shell.Shown()->Lookup("panelHost")->Visible() || s.Click("btnMenu", why); };
      if (!open() || !s.DragTo(tile(0), 900, 400, why)) return {};
      look();
      if (a.btnCount < 3) continue;
      if (!open() || !s.DragTo(tile(1), 700, 520, why) || !s.Click("btnRotate", why)) return {};
      look();
      if (!open() || !s.DragTo(tile(2), 300, 300, why)) return {};
      look();
    } else if (cls == "Drag_Free_NoCopy") {
      const auto& a = m.ArgsAs<Velunto::Games::Drag_Free_NoCopy::Args>();
      if (a.btnCount < 2) continue;
      if (!s.DragTo(a.btnName + "0", 640, 300, why)) return {};
      if (has("btnRotate") && !s.Click("btnRotate", why)) return {};
      look();
      if (!s.DragTo(a.btnName + "1", 800, 250, why) || !s.DragTo(a.btnName + "0", 800, 250, why)) return {};
      look();
    } else if (cls == "Drag_FillNumCopy") {
      // A copy onto a place, and a copy laid straight back on its tile.
      const auto& a = m.ArgsAs<Velunto::Games::Drag_FillNumCopy::Args>();
      const bool placed = has(a._areaName + "0") ? s.Do(play::Gesture{true, a.btnName + "0", a._areaName + "0"}, why)
                                                 : s.DragTo(a.btnName + "0", 640, 330, why);
      if (!placed) return {};
      look();
      if (a.btnNums.size() > 1 && !s.Do(play::Gesture{true, a.btnName + "1", a.btnName + "1"}, why)) return {};
      look();
    }
  }
  if (looks.empty()) why = "nothing to place";
  return looks;
}

TEST(TapPlace, PiecesFreeCopiedAndBuiltLieWhereHeldDragsPutThem) {
  std::set<std::string> covered;
  const std::vector<Entry> chosen = DragScreens([](const Entry& e) {
    const std::set<std::string> c = DragClasses(*e.screen);
    return c.count("Drag_Free_Copy_Tanmi3") || c.count("Drag_FillNumCopy") ||
           (c.count("Drag_Free_NoCopy") && e.screen->check.kind == Kind::Unwired);
  }, covered);
  for (const char* c : {"Drag_Free_Copy_Tanmi3", "Drag_Free_NoCopy", "Drag_FillNumCopy"})
    EXPECT_TRUE(covered.count(c)) << "no screen with " << c;
  std::vector<std::string> failed;
  int compared = 0;
  for (const Entry& e : chosen) {
    std::string why;
    std::map<DragMode, std::vector<std::string>> runs;
    for (DragMode mode : {DragMode::Hold, DragMode::Tap}) {
      why.clear();
      runs[mode] = PlayFree(e, mode, why);
      if (runs[mode].empty()) failed.push_back(e.Where() + " by " + ModeName(mode) + ": " + why);
    }
    if (runs[DragMode::Hold].empty() || runs[DragMode::Tap].empty()) continue;
    if (runs[DragMode::Hold].size() != runs[DragMode::Tap].size()) {
      failed.push_back(e.Where() + ": the two ways took different steps");
      continue;
    }
    bool same = true;
    for (size_t i = 0; i < runs[DragMode::Hold].size() && same; ++i)
      if (std::string d = FirstDifference(runs[DragMode::Hold][i], runs[DragMode::Tap][i]); !d.empty()) {
        failed.push_back(e.Where() + ", step " + std::to_string(i + 1) + ": taps leave another screen\n    " + d);
        same = false;
      }
    if (same) ++compared;
  }
  std::cout << "compared " << compared << " of " << chosen.size() << " screens with free, copied and built pieces\n";
  std::string list;
  for (const std::string& f : failed) list += "\n  " + f;
  EXPECT_TRUE(failed.empty()) << failed.size() << " screens:" << list;
}

}  // namespace
