/*
 * Drives a stamping game in which a colour stays chosen: colour button k goes to frame 2 while the
 * others show frame 1, and each clicked item goes to frame k + 2, frame 1 being unstamped.
 * InitGame and Restart blank the items and choose colour 0. Check compares frames exactly and
 * stores an answer passed to it; CheckV2 also takes -2 as "any stamp". Tests call MakeButtons
 * before InitGame, because its prefix and number vary.
 */
#include "Velunto/Games/Print_Jump.h"

#include <gtest/gtest.h>

#include "FrameItems.h"
#include "runtime/Log.h"

namespace {

using Velunto::Games::Print_Jump;

struct Print_JumpTest : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> items;
  std::vector<rt::Clip*> buttons;
  std::shared_ptr<Print_Jump> game = std::make_shared<Print_Jump>();
  void SetUp() override {
    // The log is shared by the tests in the process, so lines from an earlier one have to go
    // first.
    rt::Log::Clear();
    for (int i = 0; i < 3; ++i) items.push_back(Add("btn" + std::to_string(i), 100.0 + 100 * i, 100, 5));
  }
  void MakeButtons(const std::string& prefix, int n) {
    for (int k = 0; k < n; ++k) buttons.push_back(Add(prefix + std::to_string(k), 100.0 + 100 * k, 400, 2));
  }
  std::vector<int> Frames() const {
    std::vector<int> f;
    for (auto* c : items) f.push_back(c->CurrentFrame());
    return f;
  }
  std::vector<int> ButtonFrames() const {
    std::vector<int> f;
    for (auto* b : buttons) f.push_back(b->CurrentFrame());
    return f;
  }
  void SetFrames(const std::vector<int>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) items[i]->GotoAndStop(frames[i]);
  }
};

TEST_F(Print_JumpTest, ClicksStampTheChosenColour) {
  MakeButtons("color", 3);
  // The item and the button start on other frames to show that InitGame resets both.
  items[0]->GotoAndStop(4);
  buttons[2]->GotoAndStop(2);
  game->InitGame("btn", 3, 3, {2, 3, 1}, screen);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(game->CrtColor(), 0);
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{2, 1, 1})) << "the buttons show colour 0 as chosen";
  ClickOn(items[0]);
  EXPECT_EQ(items[0]->CurrentFrame(), 2);

  ClickOn(buttons[1]);
  EXPECT_EQ(game->CrtColor(), 1);
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{1, 2, 1}));
  ClickOn(items[1]);
  ClickOn(items[0]);
  // Colour 1 gives frame 3. Item 0 moves there from frame 2, so stamps do not add up.
  EXPECT_EQ(Frames(), (std::vector<int>{3, 3, 1})) << "stamping again replaces the colour";

  game->Restart();
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{2, 1, 1}));
  ClickOn(items[2]);
  EXPECT_EQ(items[2]->CurrentFrame(), 2);
}

TEST_F(Print_JumpTest, ColourButtonsUseTheGivenPrefix) {
  MakeButtons("pen", 2);
  // Bears the name that the default prefix would match. With "pen" given, it has to stay inert.
  rt::Clip* other = Add("color1", 500, 500, 2);
  game->InitGame("btn", 3, 2, {}, screen, "pen");
  ClickOn(other);
  EXPECT_EQ(game->CrtColor(), 0);
  ClickOn(buttons[1]);
  ClickOn(items[1]);
  EXPECT_EQ(items[1]->CurrentFrame(), 3);
  EXPECT_EQ(other->CurrentFrame(), 1);
}

TEST_F(Print_JumpTest, CheckKeepsAGivenAnswerAndLogsTheMismatch) {
  MakeButtons("color", 2);
  game->InitGame("btn", 3, 2, {2, 3, 1}, screen);
  SetFrames({2, 3, 1});
  EXPECT_TRUE(game->Check());
  EXPECT_TRUE(rt::Log::Lines().empty());

  EXPECT_FALSE(game->Check(std::vector<int>{2, 1, 1}));
  // Item 0 agrees and is silent; item 1 shows frame 3 where the given answer has 1, and the check
  // stops there.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"1", "3", "1"})) << "index, frame, entry";
  EXPECT_EQ(game->Ans(), (std::vector<int>{2, 1, 1}));
  SetFrames({2, 1, 1});
  EXPECT_TRUE(game->Check()) << "the given answer stays the stored one";

  rt::Log::Clear();
  // An empty answer replaces the stored one as well, so the plain Check below fails too. The
  // mismatch is still logged as three lines: index 0, frame 2 and a line for the missing entry.
  EXPECT_FALSE(game->Check(std::vector<int>{}));
  EXPECT_EQ(rt::Log::Lines().size(), 3u);
  EXPECT_EQ(rt::Log::Lines()[0], "0");
  EXPECT_EQ(rt::Log::Lines()[1], "2");
  EXPECT_FALSE(game->Check()) << "an empty answer never passes";
  EXPECT_EQ(Frames(), (std::vector<int>{2, 1, 1}));
}

TEST_F(Print_JumpTest, CheckV2AcceptsAnyStampForMinusTwo) {
  MakeButtons("color", 3);
  game->InitGame("btn", 3, 3, {-2, 3, 1}, screen);
  struct Case {
    std::vector<int> frames;
    bool verdict;
  };
  // Item 0 passes on frames 2 and 4 but not on 1, which is unstamped. The other entries are still
  // compared exactly.
  const Case cases[] = {
      {{2, 3, 1}, true}, {{4, 3, 1}, true}, {{1, 3, 1}, false}, {{2, 2, 1}, false}, {{2, 3, 2}, false},
  };
  for (const Case& c : cases) {
    SetFrames(c.frames);
    EXPECT_EQ(game->CheckV2(), c.verdict) << "case " << (&c - cases);
  }
  SetFrames({2, 3, 1});
  // Frames count from 1, so none can equal -2 and item 0 fails.
  EXPECT_FALSE(game->Check()) << "Check reads -2 as a frame";
}

TEST_F(Print_JumpTest, HandlersOutlivingTheMechanicDoNothing) {
  MakeButtons("color", 2);
  game->InitGame("btn", 3, 2, {}, screen);
  game.reset();
  ClickOn(buttons[1]);
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  // Button 0 still shows the choice made by InitGame; the click on button 1 did not move it.
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{2, 1}));
}

}  // namespace
