/*
 * Tests a switch that moves an item between a default and a jump frame on each click, and judges
 * the items' frames against an answer list. Clips must exist before Init, which finds them by
 * prefix and index and puts them on the default frame. Clicks or direct frame changes then produce
 * the state that Check judges.
 */
#include "Velunto/Games/Click_Switch.h"

#include <gtest/gtest.h>

#include "FrameItems.h"

namespace {

using Velunto::Games::Click_Switch;

struct Click_SwitchTest : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> items;
  void MakeItems(const std::string& prefix, int n) {
    for (int i = 0; i < n; ++i) items.push_back(Add(prefix + std::to_string(i), 100.0 + 100 * i, 100, 3));
  }
  void SetFrames(const std::vector<int>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) items[i]->GotoAndStop(frames[i]);
  }
};

TEST_F(Click_SwitchTest, ClicksToggleBetweenDefaultAndJumpFrame) {
  struct Case {
    int def, jump;
  };
  for (Case c : {Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(testing::Message() << "default " << c.def << " jump " << c.jump);
    // Each case gets a screen of its own, so the second round's clips do not share names and
    // places with those of the first.
    gamestest::FrameItems f;
    std::vector<rt::Clip*> btns;
    for (int i = 0; i < 3; ++i) btns.push_back(f.Add("btn" + std::to_string(i), 100.0 + 100 * i, 100, 3));
    // Frame 3 is neither default nor jump in either case, so the loop after Init shows that Init
    // sets the frame rather than keeping what it finds.
    btns[0]->GotoAndStop(3);
    auto game = std::make_shared<Click_Switch>();
    game->Init(c.def, c.jump, {1, 1, 1}, 3, f.screen);
    for (auto* b : btns) EXPECT_EQ(b->CurrentFrame(), c.def);
    f.ClickOn(btns[1]);
    EXPECT_EQ(btns[1]->CurrentFrame(), c.jump);
    EXPECT_EQ(btns[0]->CurrentFrame(), c.def);
    f.ClickOn(btns[1]);
    EXPECT_EQ(btns[1]->CurrentFrame(), c.def);
    // Some other code sent the picture to a third frame: the next click goes
    // back to the default frame.
    btns[2]->GotoAndStop(3);
    f.ClickOn(btns[2]);
    EXPECT_EQ(btns[2]->CurrentFrame(), c.def);
    // Puts item 0 on the jump frame; without this click all three items would already be on the
    // default and Restart would have nothing to undo.
    f.ClickOn(btns[0]);
    game->Restart();
    for (auto* b : btns) EXPECT_EQ(b->CurrentFrame(), c.def);
  }
}

TEST_F(Click_SwitchTest, ItemsAreFoundByPrefixAndClicksOnOthersChangeNothing) {
  MakeItems("Btn", 2);
  rt::Clip* other = Add("btn0", 500, 100, 3);  // another mechanic's prefix
  auto game = std::make_shared<Click_Switch>();
  game->Init(1, 2, {2, 1}, 2, screen, "Btn");
  // The prefixes differ only in the case of the first letter, so the lookup must be
  // case-sensitive. ASSERT ends the test here because the clicks below prove little if the wrong
  // items were found.
  ASSERT_EQ(game->Btns(), items);
  ClickOn(other);
  ClickOn(items[0]);
  EXPECT_EQ(other->CurrentFrame(), 1);
  EXPECT_EQ(items[0]->CurrentFrame(), 2);
  EXPECT_TRUE(game->Check());
}

TEST_F(Click_SwitchTest, CheckJudgesTheStoredOrTheGivenAnswer) {
  MakeItems("btn", 3);
  auto game = std::make_shared<Click_Switch>();
  game->Init(1, 2, {2, 1, 2}, 3, screen);
  EXPECT_FALSE(game->Check());
  struct Case {
    std::vector<int> frames;
    std::optional<std::vector<int>> ans;
    bool verdict;
  };
  // Without a value Check judges the stored {2, 1, 2}; a given list replaces it and covers only as
  // many items as it has entries. An empty list therefore passes. In the last row the first three
  // entries match, so the fourth alone decides.
  const Case cases[] = {
      {{2, 1, 2}, std::nullopt, true},
      {{2, 1, 1}, std::nullopt, false},
      {{1, 1, 1}, std::vector<int>{1, 1, 1}, true},
      {{2, 2, 2}, std::vector<int>{2, 2}, true},  // the third item is not judged
      {{2, 1, 2}, std::vector<int>{2, 2, 2}, false},
      {{2, 1, 2}, std::vector<int>{}, true},
      // More entries than items: an entry without an item is never met.
      {{2, 1, 2}, std::vector<int>{2, 1, 2, 1}, false},
  };
  for (const Case& c : cases) {
    // Each row sets all three frames, so no verdict depends on the row before.
    SetFrames(c.frames);
    EXPECT_EQ(game->Check(c.ans), c.verdict) << "case " << (&c - cases);
    EXPECT_EQ(game->Ans(), (std::vector<int>{2, 1, 2})) << "a given answer is for that call only";
  }
  // Checking changes nothing.
  SetFrames({2, 1, 2});
  EXPECT_TRUE(game->Check());
  EXPECT_EQ(items[0]->CurrentFrame(), 2);
  EXPECT_EQ(items[2]->CurrentFrame(), 2);
}

TEST_F(Click_SwitchTest, HandlersOutlivingTheMechanicDoNothing) {
  MakeItems("btn", 1);
  auto game = std::make_shared<Click_Switch>();
  game->Init(1, 2, {1}, 1, screen);
  game.reset();
  // A working handler would send this item to frame 2, so staying on 1 shows that the click had no
  // effect.
  ClickOn(items[0]);
  EXPECT_EQ(items[0]->CurrentFrame(), 1);
}

}  // namespace
