/*
 * Tests a painting puzzle in which picking a colour clip sets the colour that later item clicks
 * paint with. The fixture builds the clips but leaves Init to each test, so a test can disturb
 * frames and lights beforehand and see what Init does with them. Input goes through clicks on the
 * screen or direct frame changes, and results are read back from item frames, light visibility and
 * the two check methods. An item on frame 1 counts as unpainted.
 */
#include "Velunto/Games/Click_SwitchColorV2.h"

#include <gtest/gtest.h>

#include "FrameItems.h"

namespace {

using Velunto::Games::Click_SwitchColorV2;

struct Click_SwitchColorV2Test : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> items;
  std::vector<rt::Clip*> colors;
  std::shared_ptr<Click_SwitchColorV2> game = std::make_shared<Click_SwitchColorV2>();
  void SetUp() override {
    for (int i = 0; i < 3; ++i) items.push_back(Add("btn" + std::to_string(i), 100.0 + 100 * i, 100, 3));
    for (int i = 0; i < 2; ++i) {
      rt::Clip* c = Add("color" + std::to_string(i), 100.0 + 100 * i, 400, 2);
      Add(c, "light", 35, 35, 1, 10, 10);
      colors.push_back(c);
    }
  }
  // The answer holds colour numbers, not frames: entry n is met by frame n + 1, so {1, 2, 0} asks
  // for frames {2, 3, 1} and 0 means unpainted.
  void InitGame(std::vector<int> ans = {1, 2, 0}) { game->Init("btn", 3, {1, 2}, std::move(ans), screen); }
  std::vector<int> Frames() const {
    std::vector<int> f;
    for (auto* c : items) f.push_back(c->CurrentFrame());
    return f;
  }
  std::vector<bool> Lights() const {
    std::vector<bool> l;
    for (auto* c : colors) l.push_back(c->Child("light")->Visible());
    return l;
  }
  // Sets frames directly, without clicks or a chosen colour. A list shorter than items leaves the
  // rest as they are; a longer one would index past the end.
  void SetFrames(const std::vector<int>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) items[i]->GotoAndStop(frames[i]);
  }
};

TEST_F(Click_SwitchColorV2Test, ColourClipsShowTheirFramesAndNothingIsChosenBeforeAPick) {
  colors[0]->GotoAndStop(2);
  items[1]->GotoAndStop(3);
  colors[1]->Child("light")->SetVisible(false);
  InitGame();
  EXPECT_EQ(colors[0]->CurrentFrame(), 1);
  EXPECT_EQ(colors[1]->CurrentFrame(), 2);
  EXPECT_EQ(game->CrtColor(), 0);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 3, 1})) << "Init does not restart";
  EXPECT_EQ(Lights(), (std::vector<bool>{true, false}));
  // With no colour chosen a click has nothing to paint with.
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 3, 1}));
}

TEST_F(Click_SwitchColorV2Test, ClicksPaintInTheChosenColourOrClear) {
  InitGame();
  ClickOn(colors[1]);
  // Colour clip 1 shows frame 2 but paints with frame 3, one above its own, because frame 1 is
  // taken by the unpainted state.
  EXPECT_EQ(game->CrtColor(), 3);
  EXPECT_EQ(Lights(), (std::vector<bool>{false, true}));
  ClickOn(items[0]);
  EXPECT_EQ(items[0]->CurrentFrame(), 3);
  ClickOn(items[0]);
  EXPECT_EQ(items[0]->CurrentFrame(), 1) << "a second click in the same colour clears";
  ClickOn(items[1]);
  // A click on the colour's light chooses that colour too.
  Click(colors[0]->X() + 38, colors[0]->Y() + 38);
  // The light was added at (35, 35) in its clip, so the click at offset 38 lands on it.
  EXPECT_EQ(game->CrtColor(), 2);
  EXPECT_EQ(Lights(), (std::vector<bool>{true, false}));
  ClickOn(items[1]);
  EXPECT_EQ(items[1]->CurrentFrame(), 2) << "a click in another colour repaints";
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{2, 2, 1}));

  // Leaves the second colour chosen, so Restart has to move the choice back to the first. It does
  // not return to the 0 seen after Init.
  ClickOn(colors[1]);
  game->Restart();
  EXPECT_EQ(game->CrtColor(), 2);
  EXPECT_EQ(Lights(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(colors[1]->CurrentFrame(), 2) << "colour clips keep their frames";
  ClickOn(items[2]);
  EXPECT_EQ(items[2]->CurrentFrame(), 2);
}

TEST_F(Click_SwitchColorV2Test, ChecksByColourAndByPaintedOrNot) {
  InitGame({1, 2, 0});
  struct Case {
    std::vector<int> frames;
    bool exact, painted;
  };
  const Case cases[] = {
      {{2, 3, 1}, true, true},
      {{3, 2, 1}, false, true},
      {{3, 3, 1}, false, true},
      {{2, 3, 2}, false, false},
      {{1, 3, 1}, false, false},
      {{2, 1, 1}, false, false},
  };
  // c must stay a reference: &c - cases gives the row number only while c names the array element
  // itself.
  for (const Case& c : cases) {
    SetFrames(c.frames);
    EXPECT_EQ(game->Check(), c.exact) << "case " << (&c - cases);
    EXPECT_EQ(game->CheckIngoreColor(), c.painted) << "case " << (&c - cases);
  }
  // As colour numbers these frames read 2, 0, 0. {2, 0} matches the two items it covers, {1}
  // passes because any paint will do when colour is ignored, and {1, 1} fails because item 1 is
  // unpainted.
  SetFrames({3, 1, 1});
  EXPECT_TRUE(game->Check(std::vector<int>{2, 0}));
  EXPECT_TRUE(game->CheckIngoreColor(std::vector<int>{1}));
  EXPECT_FALSE(game->CheckIngoreColor(std::vector<int>{1, 1}));
  EXPECT_FALSE(game->Check(std::vector<int>{2, 0, 0, 0})) << "an entry without an item is never met";
  EXPECT_FALSE(game->Check()) << "the stored answer is unchanged";
  EXPECT_EQ(Frames(), (std::vector<int>{3, 1, 1}));
}

TEST_F(Click_SwitchColorV2Test, HandlersOutlivingTheMechanicDoNothing) {
  InitGame();
  // Restart lights only the first colour, which gives the last check a known start: a handler
  // still at work would move the light to the second clip and paint item 0 in frame 3.
  game->Restart();
  game.reset();
  ClickOn(colors[1]);
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Lights(), (std::vector<bool>{true, false}));
}

}  // namespace
