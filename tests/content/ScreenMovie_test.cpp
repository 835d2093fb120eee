/*
 * Checks generated lesson movies against the plan they were built from. Movies are named by a
 * folder from Lesson plus a base name, and GeneratedMovie loads them; the first test only probes
 * for files on disk. The catalogue supplies the expected class and buttons, while the chain cases
 * and game counts are written out here by hand. Only the Intro button test runs a movie on a
 * stage.
 */
#include "content/ScreenMovie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "Codes/Catalogue/Catalogue.h"
#include "GeneratedMovie.h"
#include "runtime/Stage.h"

namespace {

// Keeps the folder spelling used on disk and ends in a slash, so a movie name can be appended
// directly: 5 gives "Volume7/lession5/".
std::string Lesson(int n) { return "Volume7/lession" + std::to_string(n) + "/"; }

const std::set<std::string> kStandard = {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"};

TEST(ScreenMovie, GamesPerLessonFollowTheVolumesPlan) {
  namespace fs = std::filesystem;
  std::map<int, int> lessonsWith;  // games -> lessons
  for (int n = 1; n <= 28; ++n) {
    int games = 0;
    // Counting stops at the first gap, so game1, game2 and game4 without game3 count as 2.
    while (fs::exists(std::string(VELUNTO_APP_DIR) + "/" + Lesson(n) + "game" + std::to_string(games + 1) +
                      rt::kMovieExt))
      ++games;
    // A lesson without games lands under key 0, which the expected map lacks, so it fails the
    // comparison.
    ++lessonsWith[games];
  }
  EXPECT_EQ(lessonsWith, (std::map<int, int>{{4, 10}, {5, 1}, {6, 9}, {7, 5}, {8, 3}}));
}

// Every screen of the catalogue has its movie, bound to the screen's class,
// holding as direct children exactly the standard buttons the catalogue
// gives the screen (wired or not), each big enough to touch.
TEST(ScreenMovie, EveryScreenMatchesTheCatalogue) {
  for (const auto& l : catalogue::Lessons()) {
    for (const auto& s : l.screens) {
      SCOPED_TRACE(Lesson(l.lesson) + s.movie);
      GeneratedMovie screen(Lesson(l.lesson) + s.movie);
      ASSERT_TRUE(screen.top);
      EXPECT_EQ(screen.TopKind().className, s.cls);
      std::set<std::string> expected(s.buttons.begin(), s.buttons.end());
      expected.insert(s.inert.begin(), s.inert.end());
      std::set<std::string> held;
      for (const auto& child : screen.top->Children()) {
        // Other children are passed over, so a screen may hold its own clips without failing.
        if (!kStandard.count(child->Name())) continue;
        held.insert(child->Name());
        EXPECT_GE(std::min(child->Width(), child->Height()), 60) << child->Name();
      }
      EXPECT_EQ(held, expected);
    }
  }
}

struct ChainCase {
  int lesson;
  const char* movie;
  bool prev, next;
};

// Must stay in ChainCase's namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << "lession" << c.lesson << "/" << c.movie; }

class ScreenChain : public ::testing::TestWithParam<ChainCase> {};

// The tanmi screens and the games form separate chains: in lesson 5, tanmi2 has no Next although
// game1 has no Prev either.
TEST_P(ScreenChain, HoldsPrevAndNextByItsPlaceInTheChain) {
  const ChainCase& c = GetParam();
  GeneratedMovie screen(Lesson(c.lesson) + c.movie);
  ASSERT_TRUE(screen.top);
  EXPECT_EQ(screen.top->HasChild("btnPrev"), c.prev);
  EXPECT_EQ(screen.top->HasChild("btnNext"), c.next);
}

// Lesson 5 has four games, lesson 8 eight.
INSTANTIATE_TEST_SUITE_P(Lessons, ScreenChain,
                         ::testing::Values(ChainCase{5, "tanmi1", false, true}, ChainCase{5, "tanmi2", true, false},
                                           ChainCase{5, "game1", false, true}, ChainCase{5, "game2", true, true},
                                           ChainCase{5, "game3", true, true}, ChainCase{5, "game4", true, false},
                                           ChainCase{8, "game7", true, true}, ChainCase{8, "game8", true, false}),
                         [](const ::testing::TestParamInfo<ChainCase>& i) {
                           // Test names allow no slash, hence the underscore: "lession5_tanmi1".
                           return "lession" + std::to_string(i.param.lesson) + "_" + i.param.movie;
                         });

// The Intro button rests on frame 1 (play) and shows a different look on
// frame 2 (stop).
TEST(ScreenMovie, IntroButtonHasAPlayAndAStopFrame) {
  GeneratedMovie screen(Lesson(9) + "game1");
  ASSERT_TRUE(screen.top);
  rt::Stage stage(screen.data->width, screen.data->height, screen.data->fps);
  stage.Root().AddChild(screen.top);
  auto* intro = screen.At<rt::Clip>("btnIntro");
  ASSERT_NE(intro, nullptr);
  ASSERT_EQ(intro->TotalFrames(), 2);
  for (int i = 0; i < 5; ++i) stage.Tick(stage.FrameMs());
  EXPECT_EQ(intro->CurrentFrame(), 1);
  // Copied before GotoAndStop, which changes the children being compared.
  std::vector<std::string> first;
  for (const auto& c : intro->Children()) first.push_back(c->KindName());
  intro->GotoAndStop(2);
  std::vector<std::string> second;
  for (const auto& c : intro->Children()) second.push_back(c->KindName());
  EXPECT_NE(first, second);
}

}  // namespace
