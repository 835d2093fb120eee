#include "content/ScreenMovie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "GeneratedMovie.h"
#include "content/LessonTable.h"
#include "runtime/Stage.h"

namespace {

std::string Lesson(int n) { return "Volume7/lession" + std::to_string(n) + "/"; }

TEST(ScreenMovie, GamesPerLessonFollowTheVolumesPlan) {
  std::map<int, int> lessonsWith;  // games -> lessons
  for (const content::LessonPlan& l : content::LessonTable::Plans()) ++lessonsWith[l.Games()];
  EXPECT_EQ(lessonsWith, (std::map<int, int>{{4, 10}, {5, 1}, {6, 9}, {7, 5}, {8, 3}}));
}

// Every lesson folder holds exactly its screens, each bound to its class.
TEST(ScreenMovie, EveryScreenOfEveryLessonIsBoundToItsClass) {
  namespace fs = std::filesystem;
  for (const content::LessonPlan& l : content::LessonTable::Plans()) {
    int games = l.Games();
    std::vector<std::string> movies = {"qingjing", "tanmi1", "tanmi2", "baobao"};
    for (int g = 1; g <= games; ++g) movies.push_back("game" + std::to_string(g));
    for (const std::string& m : movies) {
      GeneratedMovie screen(Lesson(l.number) + m);
      ASSERT_TRUE(screen.top) << l.number << " " << m;
      EXPECT_EQ(screen.TopKind().className, "lession" + std::to_string(l.number) + "/" + m);
    }
    EXPECT_FALSE(fs::exists(std::string(VELUNTO_APP_DIR) + "/" + Lesson(l.number) + "game" +
                            std::to_string(games + 1) + rt::kMovieExt))
        << l.number;
  }
}

struct ChainCase {
  int lesson;
  const char* movie;
  bool prev, next;
};

class ScreenChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ScreenChain, HoldsTheStandardButtonsOfItsPlaceInTheChain) {
  const ChainCase& c = GetParam();
  GeneratedMovie screen(Lesson(c.lesson) + c.movie);
  ASSERT_TRUE(screen.top);
  for (const char* name : {"btnIntro", "btnReturn", "btnRestart", "btnCheck"}) {
    rt::Item* b = screen.top->Child(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_GE(std::min(b->Width(), b->Height()), 60) << name;
  }
  EXPECT_EQ(screen.top->HasChild("btnPrev"), c.prev);
  EXPECT_EQ(screen.top->HasChild("btnNext"), c.next);
}

// Lesson 5 has four games, lesson 28 eight.
INSTANTIATE_TEST_SUITE_P(Lessons, ScreenChain,
                         ::testing::Values(ChainCase{5, "qingjing", false, false}, ChainCase{5, "tanmi1", false, true},
                                           ChainCase{5, "tanmi2", true, false}, ChainCase{5, "game1", false, true},
                                           ChainCase{5, "game2", true, true}, ChainCase{5, "game3", true, true},
                                           ChainCase{5, "game4", true, false}, ChainCase{5, "baobao", false, false},
                                           ChainCase{28, "game7", true, true}, ChainCase{28, "game8", true, false}),
                         [](const ::testing::TestParamInfo<ChainCase>& i) {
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
  std::vector<std::string> first;
  for (const auto& c : intro->Children()) first.push_back(c->KindName());
  intro->GotoAndStop(2);
  std::vector<std::string> second;
  for (const auto& c : intro->Children()) second.push_back(c->KindName());
  EXPECT_NE(first, second);
}

}  // namespace
