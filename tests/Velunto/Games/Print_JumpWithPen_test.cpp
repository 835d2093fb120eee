/*
 * Drives a stamping game in which the colour is carried around: a clicked pen follows the pointer,
 * and clicking an item while carrying pen k sends the item to frame k + 2, with frame 1 as
 * unstamped. Init stores each pen's place in its ItemValues::pos, and the pen returns there when
 * the board is clicked, another pen is chosen or the game restarts. CrtColor is the carried pen's
 * index, or -1 for none. Check compares the items' frames with the answer.
 */
#include "Velunto/Games/Print_JumpWithPen.h"

#include <gtest/gtest.h>

#include "FrameItems.h"
#include "Velunto/ItemValues.h"

namespace {

using Velunto::Games::Print_JumpWithPen;

struct Print_JumpWithPenTest : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> items;
  std::vector<rt::Clip*> pens;
  rt::Clip* board = nullptr;
  std::shared_ptr<Print_JumpWithPen> game = std::make_shared<Print_JumpWithPen>();
  void SetUp() override {
    for (int i = 0; i < 3; ++i) items.push_back(Add("btn" + std::to_string(i), 100.0 + 100 * i, 100, 5));
    // Added before the pens so that they lie above it and can still be clicked.
    board = Add(screen, "penBoard", 50, 450, 1, 600, 150);
    for (int k = 0; k < 3; ++k) pens.push_back(Add("color" + std::to_string(k), 100.0 + 100 * k, 500, 3));
    // Comes last, because the pens' places at this moment become their homes.
    game->InitGame("btn", 3, 3, {4, 1, 2}, screen);
  }
  std::vector<int> Frames() const {
    std::vector<int> f;
    for (auto* c : items) f.push_back(c->CurrentFrame());
    return f;
  }
  // Moves the pointer to a point and clicks there.
  void MoveAndClick(double x, double y) {
    // A carried pen follows pointer moves, so the move must come first for the pen to be at the
    // point when the click arrives.
    stage.PointerMove(x, y);
    Click(x, y);
  }
  // Compares exactly, which holds because a pen goes back to the stored coordinates rather than by
  // a computed offset.
  bool Home(int k) const { return pens[k]->X() == 100.0 + 100 * k && pens[k]->Y() == 500; }
};

TEST_F(Print_JumpWithPenTest, PensRememberTheirHomeAndShowTheirColour) {
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(Velunto::Vals(*pens[k]).pos.has_value());
    EXPECT_EQ(*Velunto::Vals(*pens[k]).pos, (rt::Point{100.0 + 100 * k, 500}));
    EXPECT_EQ(pens[k]->CurrentFrame(), k + 1);
  }
  EXPECT_EQ(game->CrtColor(), -1);
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1})) << "no pen carried: clicks do nothing";
}

TEST_F(Print_JumpWithPenTest, ACarriedPenFollowsThePointerAndStampsWhatLiesBeneath) {
  ClickOn(pens[2]);
  EXPECT_EQ(game->CrtColor(), 2);
  stage.PointerMove(640, 300);
  EXPECT_EQ(pens[2]->X(), 640);
  EXPECT_EQ(pens[2]->Y(), 300);
  // The pen's picture covers the point under the pointer; the click still
  // reaches the item.
  MoveAndClick((120.0 + 100 * 0), 120);
  EXPECT_EQ(pens[2]->X(), (120.0 + 100 * 0));
  // Pen 2 stamps frame 2 + 2 = 4.
  EXPECT_EQ(Frames(), (std::vector<int>{4, 1, 1}));

  // The tray puts the pen home; item clicks do nothing again.
  MoveAndClick(400, 590);
  EXPECT_EQ(game->CrtColor(), -1);
  EXPECT_TRUE(Home(2));
  MoveAndClick((120.0 + 100 * 1), 120);
  EXPECT_EQ(Frames(), (std::vector<int>{4, 1, 1}));
  stage.PointerMove(700, 300);
  EXPECT_TRUE(Home(2)) << "the pen no longer follows";
  // A home pen takes the pointer again.
  ClickOn(pens[2]);
  EXPECT_EQ(game->CrtColor(), 2);
}

TEST_F(Print_JumpWithPenTest, ChoosingAnotherPenPutsTheCarriedOneHome) {
  ClickOn(pens[0]);
  // Takes pen 0 away from home first; otherwise its return could not be seen.
  stage.PointerMove(700, 200);
  ClickOn(pens[1]);
  EXPECT_EQ(game->CrtColor(), 1);
  EXPECT_TRUE(Home(0));
  stage.PointerMove(720, 210);
  EXPECT_TRUE(Home(0));
  EXPECT_EQ(pens[1]->X(), 720);
  MoveAndClick((120.0 + 100 * 2), 120);
  EXPECT_EQ(items[2]->CurrentFrame(), 3);
}

TEST_F(Print_JumpWithPenTest, RestartPutsThePenDownAndClearsTheStamps) {
  ClickOn(pens[1]);
  MoveAndClick((120.0 + 100 * 1), 120);
  MoveAndClick((120.0 + 100 * 2), 120);
  // One carried pen stamps several items without being fetched again; pen 1 gives frame 3 both
  // times.
  EXPECT_EQ(Frames(), (std::vector<int>{1, 3, 3}));
  game->Restart();
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(game->CrtColor(), -1);
  EXPECT_TRUE(Home(1));
  // Being home is not enough: the pen must also have stopped following.
  stage.PointerMove(700, 300);
  EXPECT_TRUE(Home(1));
  MoveAndClick((120.0 + 100 * 0), 120);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
}

TEST_F(Print_JumpWithPenTest, CheckJudgesFramesAgainstTheStoredAnswer) {
  struct Case {
    std::vector<int> frames;
    bool verdict;
  };
  const Case cases[] = {{{4, 1, 2}, true}, {{4, 1, 3}, false}, {{1, 1, 2}, false}, {{4, 2, 2}, false}};
  for (const Case& c : cases) {
    // Frames are set directly, since Check reads them from the clips and does not depend on how
    // they got there.
    for (size_t i = 0; i < c.frames.size(); ++i) items[i]->GotoAndStop(c.frames[i]);
    EXPECT_EQ(game->Check(), c.verdict) << "case " << (&c - cases);
  }
  auto empty = std::make_shared<Print_JumpWithPen>();
  empty->InitGame("btn", 3, 3, {}, screen);
  EXPECT_FALSE(empty->Check()) << "an empty answer never passes";
}

TEST_F(Print_JumpWithPenTest, FollowingEndsWithTheMechanicOrTheScreen) {
  ClickOn(pens[0]);
  stage.PointerMove(700, 300);
  // Ends the game while its pen is being carried. The next move must leave the pen at 700, where
  // the last followed move put it.
  game.reset();
  stage.PointerMove(710, 310);
  EXPECT_EQ(pens[0]->X(), 700);

  auto again = std::make_shared<Print_JumpWithPen>();
  again->InitGame("btn", 3, 3, {}, screen);
  ClickOn(pens[1]);
  stage.PointerMove(600, 300);
  EXPECT_EQ(pens[1]->X(), 600);
  // Holds the screen once it has left the stage, so that pens[1] still points to a living clip
  // when it is read below.
  auto kept = screen->Self();
  screen->RemoveFromParent();
  stage.PointerMove(610, 310);
  EXPECT_EQ(pens[1]->X(), 600) << "a screen that left the stage no longer moves its pen";
}

}  // namespace
