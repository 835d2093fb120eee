/*
 * Pins down how two colouring games differ in judging colour 4: Print_Color5 counts a region
 * filled with it as blank, Print_Color2 as filled. Both are set up through the same Init helper
 * with the same palette, clips and clicks, so their verdicts can be compared case by case. Index 4
 * is white in this palette, which makes it serve as a rubber.
 */
#include "Velunto/Games/Print_Color5.h"

#include <gtest/gtest.h>

#include "FrameItems.h"
#include "Velunto/Games/Print_Color2.h"
#include "Velunto/ItemValues.h"
#include "runtime/Log.h"

namespace {

using Velunto::Games::Print_Color2;
using Velunto::Games::Print_Color5;

struct Print_Color5Test : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> regions;
  std::vector<rt::Clip*> buttons;
  void SetUp() override {
    for (int i = 0; i < 2; ++i) regions.push_back(Add("btn" + std::to_string(i), 100.0 + 100 * i, 100));
    for (int k = 0; k < 5; ++k) buttons.push_back(Add("btnC" + std::to_string(k), 100.0 + 100 * k, 400, 2));
  }
  void Init(Print_Color2& game, std::vector<int> ans) {
    game.Init("btn", 2, {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFFFFFF}, std::move(ans), screen);
  }
  void Fill(int i, int k) {
    ClickOn(buttons[k]);
    ClickOn(regions[i]);
  }
};

// Colour 4 counts as no colour for Print_Color5 only.
TEST_F(Print_Color5Test, ColourFourCountsAsBlank) {
  struct Case {
    int fill;  // colour of region 0, -1 = left blank
    int entry;
    bool color2, color5;
  };
  // With {4, -1}, "some colour" is met for Print_Color2 but not for Print_Color5. With {4, 4} both
  // pass, so an entry that asks for colour 4 outright still matches it.
  const Case cases[] = {
      {-1, -2, true, true},  {4, -2, false, true}, {1, -2, false, false}, {0, -1, true, true},
      {4, -1, true, false},  {-1, -1, false, false}, {4, 4, true, true},   {3, 3, true, true},
      {3, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    auto verdict = [&](std::shared_ptr<Print_Color2> game) {
      // Region 1 stays blank against -2 and passes in both games, leaving region 0 to decide the
      // verdict.
      Init(*game, {c.entry, -2});
      if (c.fill >= 0) Fill(0, c.fill);
      return game->Check();
    };
    // The first game ends with its statement, so its handlers are idle when the second game uses
    // the same clips.
    EXPECT_EQ(verdict(std::make_shared<Print_Color2>()), c.color2);
    EXPECT_EQ(verdict(std::make_shared<Print_Color5>()), c.color5);
  }
}

TEST_F(Print_Color5Test, FilledThenRubbedOutPassesBlank) {
  auto game = std::make_shared<Print_Color5>();
  Init(*game, {-2, 1});
  Fill(0, 2);
  Fill(1, 1);
  rt::Log::Clear();
  EXPECT_FALSE(game->Check());
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"2", "-2"}));
  Fill(0, 4);
  // The region keeps the raw index 4; it is turned into blank only in the judging.
  EXPECT_EQ(Velunto::Vals(*regions[0]).ans, 4);
  EXPECT_TRUE(game->Check());
  Fill(1, 4);
  rt::Log::Clear();
  EXPECT_FALSE(game->Check());
  // The log shows the stored 4, not the -2 it counts as.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"4", "1"}));
  EXPECT_TRUE(game->Check(std::vector<int>{-2, -2}));
  EXPECT_FALSE(game->Check(std::vector<int>{-1, -2}));
}

}  // namespace
