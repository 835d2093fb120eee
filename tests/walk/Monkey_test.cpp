// A restless child on every screen of the volume: each scene, exploration,
// game and baobao screen of the 28 lessons is opened by the shell's own steps
// and played at random (presses, moves, releases, clicks and drags on the
// screen's items and anywhere on the stage, and pauses), with a fixed seed per
// screen so that a failure comes back the same way. After every pointer event
// and frame the copying mechanics must still hold together:
//   - no tray tile has given more copies than its limit, and a tile is hidden
//     exactly when it has given them all;
//   - the screen's "host" holds exactly the copies the mechanic lists;
//   - tray tiles stay where they were laid out;
//   - the stage drags at most one item, on the stage, never a tray tile, and
//     the copy released last is one of the listed copies.
// Nothing may crash (the sanitizer build runs it with fewer steps). Every
// screen is played twice: with pieces held while dragged, and with
// tap-to-place (a tap picks a piece up, the next tap puts it down), each with
// its own seed.
//
// MONKEY_STEPS=N overrides the number of steps per screen; one screen alone:
//   monkey_test --gtest_filter='*lession5_game1'

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessShell.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Index.h"
#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "Velunto/Common.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"
#include "Velunto/Games/ItemHelpers.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELUNTO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELUNTO_SANITIZED 1
#endif
#endif

namespace {

using Velunto::Games::Drag_FillNumCopy;
using Velunto::Games::Drag_Free_Copy_Tanmi3;
using Velunto::Games::Drag_Free_CopyInHost;

#ifdef VELUNTO_SANITIZED
constexpr int kDefaultSteps = 60;
#else
constexpr int kDefaultSteps = 300;
#endif

int Steps() {
  const char* s = std::getenv("MONKEY_STEPS");
  return s && std::atoi(s) > 0 ? std::atoi(s) : kDefaultSteps;
}

struct Where {
  int lesson;
  const catalogue::ScreenSpec* screen;
  rt::DragMode mode = rt::DragMode::Hold;
  std::string Path() const { return catalogue::LessonFolder(lesson) + "/" + screen->movie; }
  bool Tap() const { return mode == rt::DragMode::Tap; }
};

std::vector<Where> AllScreens() {
  std::vector<Where> out;
  for (rt::DragMode mode : {rt::DragMode::Hold, rt::DragMode::Tap})
    for (const catalogue::LessonSpec& l : catalogue::Lessons())
      for (const catalogue::ScreenSpec& s : l.screens) out.push_back({l.lesson, &s, mode});
  return out;
}

// FNV-1a of the path: the same seed for a screen on every machine.
uint32_t SeedOf(const std::string& path) {
  uint32_t h = 2166136261u;
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  return h;
}

// The shell on the volume in the build folder, opening screens by its own steps.
struct Shell : walk::HeadlessShell {

  Codes::LessonScreen* Open(const Where& w) {
    if (!home || !Codes::StartPath(*home, w.Path())) return nullptr;
    for (int i = 0; i < 400; ++i) {
      backend.Frame();
      Codes::LessonScreen* s = Shown();
      // A screen may run on another lesson's entry of the same form: the
      // lesson folder it was loaded from tells them apart.
      if (s && s->Started() && s->Spec().movie == w.screen->movie &&
          Velunto::Common::getInstance().mainDir.find(catalogue::LessonFolder(w.lesson) + "/") != std::string::npos)
        return s;
    }
    return nullptr;
  }
};

// One copying tray as the checks see it: its mechanic's accessors, the
// limits the catalogue gives it and where its tiles were laid out.
struct Tray {
  std::string what;
  std::function<const std::vector<rt::Clip*>&()> tiles;
  std::function<std::shared_ptr<const Velunto::Games::CopyTray::ItemList>()> copies;
  std::function<rt::Item*()> current;
  std::vector<int> limits;
  std::vector<std::pair<double, double>> homes;
  // What the play reached, for the summary: the most copies at once and the
  // tiles seen at their limit.
  size_t most = 0;
  std::set<size_t> emptied;
};

std::vector<Tray> TraysOf(Codes::LessonScreen& screen) {
  std::vector<Tray> out;
  const auto& running = screen.Mechanics();
  const auto& specs = screen.Spec().mechanics;
  for (size_t i = 0; i < running.size() && i < specs.size(); ++i) {
    if (auto* m = running[i]->As<Drag_FillNumCopy>()) {
      out.push_back({specs[i].cls, [m]() -> const std::vector<rt::Clip*>& { return m->Btns(); },
                     [m] { return m->AddedBtns(); }, [m] { return m->CrtBtn(); },
                     specs[i].ArgsAs<Drag_FillNumCopy::Args>()._limits, {}, 0, {}});
    } else if (auto* t = running[i]->As<Drag_Free_Copy_Tanmi3>()) {
      Drag_Free_CopyInHost* g = t->Game().get();
      if (!g) continue;
      out.push_back({specs[i].cls, [g]() -> const std::vector<rt::Clip*>& { return g->Btns(); },
                     [g] { return g->AddedBtns(); }, [g] { return g->CrtBtn(); },
                     specs[i].ArgsAs<Drag_Free_Copy_Tanmi3::Args>()._limits, {}, 0, {}});
    }
  }
  for (Tray& t : out)
    for (rt::Clip* tile : t.tiles()) t.homes.emplace_back(tile ? tile->X() : 0, tile ? tile->Y() : 0);
  return out;
}

// What tells a copy's tile: the kind of clip it is and the text it shows.
std::string Look(const rt::Item* item) {
  const rt::TextField* txt = Velunto::Games::Txt(item);
  return item->KindName() + "|" + (txt ? txt->Text() : std::string("-"));
}

// The first broken rule of a tray, "" when it holds together.
std::string Broken(Tray& tray, rt::Clip* host) {
  const std::vector<rt::Clip*>& tiles = tray.tiles();
  const auto list = tray.copies();
  std::ostringstream why;
  if (!host) return tiles.empty() ? "" : "no host";
  // host holds exactly the listed copies, each once.
  std::set<const rt::Item*> listed;
  for (const auto& c : *list) {
    if (!listed.insert(c.get()).second) return "a copy is listed twice";
    if (c->Parent() != host) return "a listed copy is not in host";
  }
  if (static_cast<size_t>(host->NumChildren()) != list->size()) {
    why << "host holds " << host->NumChildren() << " items, the mechanic lists " << list->size() << " copies";
    return why.str();
  }
  // Copies per tile: tiles that look alike share their copies and limits.
  std::map<std::string, int> limit, made, tilesOfLook;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    const std::string look = Look(tiles[i]);
    limit[look] += i < tray.limits.size() ? tray.limits[i] : 0;
    tilesOfLook[look] += 1;
  }
  for (const auto& c : *list) {
    const std::string look = Look(c.get());
    if (!tilesOfLook.count(look)) return "a copy (" + look + ") like no tray tile";
    made[look] += 1;
  }
  for (const auto& [look, n] : made)
    if (n > limit[look]) {
      why << n << " copies of tile " << look << ", its limit is " << limit[look];
      return why.str();
    }
  for (size_t i = 0; i < tiles.size(); ++i) {
    rt::Clip* tile = tiles[i];
    if (!tile) continue;
    if (tile->X() != tray.homes[i].first || tile->Y() != tray.homes[i].second) {
      why << "tray tile " << i << " moved from its place";
      return why.str();
    }
    const std::string look = Look(tile);
    const int lim = i < tray.limits.size() ? tray.limits[i] : 0;
    if (tilesOfLook[look] == 1 && lim > 0 && tile->Visible() != (made[look] < lim)) {
      why << "tray tile " << i << " is " << (tile->Visible() ? "shown" : "hidden") << " after " << made[look]
          << " of its " << lim << " copies";
      return why.str();
    }
  }
  if (rt::Item* cur = tray.current(); cur && !listed.count(cur)) return "the copy released last is not listed";
  tray.most = std::max(tray.most, list->size());
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] && !tiles[i]->Visible()) tray.emptied.insert(i);
  return "";
}

std::string Broken(rt::Stage& stage, Codes::LessonScreen& screen, std::vector<Tray>& trays) {
  rt::Item* dragged = stage.Dragged();
  if (dragged && !dragged->OnStage()) return "the stage drags an item that is off the stage";
  auto* host = screen.ChildAs<rt::Clip>("host");
  for (Tray& t : trays) {
    for (rt::Clip* tile : t.tiles())
      if (tile && tile == dragged) return t.what + ": a tray tile is dragged";
    if (std::string b = Broken(t, host); !b.empty()) return t.what + ": " + b;
  }
  return "";
}

// The visible clips of the screen the child's hand aims at; the buttons that
// leave the screen are left out, so that the play stays on it.
void Targets(const rt::Item& item, std::vector<rt::Rect>& out) {
  auto* clip = dynamic_cast<const rt::Clip*>(&item);
  if (!clip) return;
  for (const auto& child : clip->Children()) {
    if (!child->Visible()) continue;
    const std::string& n = child->Name();
    if (n == "btnReturn" || n == "btnNext" || n == "btnPrev") continue;
    if (dynamic_cast<const rt::Clip*>(child.get())) {
      const rt::Rect b = child->GetBounds();
      if (b.w > 0 && b.h > 0) out.push_back(b);
      Targets(*child, out);
    }
  }
}

class Monkey : public testing::TestWithParam<Where> {};

TEST_P(Monkey, RandomPlayKeepsTheCopyingMechanicsWhole) {
  const Where w = GetParam();
  const uint32_t seed = SeedOf(w.Path() + (w.Tap() ? " tap" : ""));
  Shell shell;
  ASSERT_NE(shell.home, nullptr) << "no home movie in the build folder";
  shell.stage.SetDragMode(w.mode);
  Codes::LessonScreen* screen = shell.Open(w);
  ASSERT_NE(screen, nullptr) << w.Path() << " did not open";
  std::vector<Tray> trays = TraysOf(*screen);
  std::weak_ptr<rt::Item> opened = screen->weak_from_this();

  std::mt19937 rng(seed);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  // Points on the buttons that leave the screen (the screen's own and the
  // menu's way home) are never touched.
  const std::vector<std::string> leaving = {"btnReturn", "btnNext", "btnPrev"};
  auto leaves = [&](double x, double y) {
    for (rt::Item* it = shell.stage.TargetAt(x, y); it; it = it->Parent())
      if (std::find(leaving.begin(), leaving.end(), it->Name()) != leaving.end() || it->Name() == "btnBack")
        return true;
    return false;
  };
  auto point = [&](double& x, double& y) {
    for (int tries = 0; tries < 20; ++tries) {
      std::vector<rt::Rect> targets;
      if (pick(4) != 0) Targets(*screen, targets);
      if (targets.empty()) {
        x = pick(1280);
        y = pick(720);
      } else {
        const rt::Rect& b = targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))];
        x = b.x + b.w * (pick(1000) / 1000.0);
        y = b.y + b.h * (pick(1000) / 1000.0);
      }
      if (!leaves(x, y)) return;
    }
    x = y = 1;  // the corner, when nothing else would do
  };

  rt::Stage& stage = shell.stage;
  const int steps = Steps();
  std::string what;
  int step = 0;
  auto check = [&]() -> bool {
    shell.backend.Frame();
    if (opened.expired() || shell.Shown() != screen) {
      what = "the screen was left";
      return false;
    }
    what = Broken(stage, *screen, trays);
    return what.empty();
  };
  bool whole = check();
  for (; whole && step < steps; ++step) {
    double x = 0, y = 0;
    point(x, y);
    switch (pick(8)) {
      case 0:
      case 1:
      case 2: {  // a click
        stage.PointerMove(x, y);
        stage.PointerDown(x, y);
        stage.PointerUp(x, y);
        whole = check();
        break;
      }
      case 3:
      case 4: {  // a drag to somewhere else, in a few moves
        stage.PointerMove(x, y);
        stage.PointerDown(x, y);
        whole = check();
        double tx = 0, ty = 0;
        point(tx, ty);
        const int moves = 1 + pick(4);
        for (int i = 1; whole && i <= moves; ++i) {
          stage.PointerMove(x + (tx - x) * i / moves, y + (ty - y) * i / moves);
          whole = check();
        }
        if (whole) {
          stage.PointerUp(tx, ty);
          whole = check();
        }
        break;
      }
      case 5:  // a press or a release alone, as a hand slipping off gives
        if (stage.PointerIsDown()) stage.PointerUp(x, y);
        else stage.PointerDown(x, y);
        whole = check();
        break;
      case 6:
        stage.PointerMove(x, y);
        whole = check();
        break;
      default:  // a pause while something plays
        for (int i = pick(30); whole && i > 0; --i) whole = check();
        break;
    }
  }
  for (const Tray& t : trays)
    std::printf("%s%s: %s, %d steps: up to %zu copies, %zu of %zu tiles given out\n", w.Path().c_str(), w.Tap() ? " (tap)" : "",
                t.what.c_str(), step, t.most, t.emptied.size(), t.homes.size());
  EXPECT_TRUE(whole) << w.Path() << (w.Tap() ? " in tap mode" : "") << " (" << w.screen->form << "), seed " << seed << ", step " << step << ": "
                     << what;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Monkey, testing::ValuesIn(AllScreens()),
                         [](const testing::TestParamInfo<Where>& info) {
                           std::string name = catalogue::LessonFolder(info.param.lesson) + "_" + info.param.screen->movie +
                                              (info.param.Tap() ? "_tap" : "");
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
