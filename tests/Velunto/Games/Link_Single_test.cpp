/*
 * Drives a line-linking game in which two clicks tie two items together with one shared line.
 * Start builds a screen with one item per answer entry and inits the game; after that the tests
 * click items and read back partners, lines and the selected index, where -1 means no selection or
 * no partner. An item holds at most one link, so a click on a linked item first dissolves its old
 * link at both ends. Check compares partners with the answer and logs as it goes.
 */
#include "Velunto/Games/Link_Single.h"

#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "runtime/Log.h"

namespace {

using Velunto::Games::Link_Single;

struct Link_SingleTest : LinkFixture {
  std::shared_ptr<Link_Single> game = std::make_shared<Link_Single>();
  void Start(const std::vector<int>& answer) {
    MakeScreen(static_cast<int>(answer.size()));
    game->Init("btn", answer, screen);
  }
  int Partner(int i) const { return game->Partner(i); }
};

TEST_F(Link_SingleTest, TwoClicksLinkTwoItemsWithOneRedLine) {
  Start({1, 0, 3, 2});
  ASSERT_EQ(game->Btns().size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game->Btns()[i]->Name(), "btn" + std::to_string(i));
  EXPECT_EQ(game->CrtBtn(), -1);

  ClickItem(0);
  EXPECT_EQ(game->CrtBtn(), 0);
  EXPECT_EQ(LinesShown(), 1);
  auto [x1, y1] = At(1);
  // The click lands 5 left of and 3 below item 1's point, so the assertions below can tell the
  // pointer's place from the item's own point.
  stage.PointerMove(x1 - 5, y1 + 3);  // the last move before the second click
  stage.PointerDown(x1 - 5, y1 + 3);
  stage.PointerUp(x1 - 5, y1 + 3);

  EXPECT_EQ(game->CrtBtn(), -1);
  EXPECT_EQ(Partner(0), 1);
  EXPECT_EQ(Partner(1), 0);
  ASSERT_NE(game->Line(0), nullptr);
  EXPECT_EQ(game->Line(0), game->Line(1)) << "one line shared by both ends";
  EXPECT_EQ(game->Line(0)->Parent(), screen);
  auto* shape = dynamic_cast<rt::Shape*>(game->Line(0));
  ASSERT_NE(shape, nullptr);
  const auto& cmds = shape->Gfx().Commands();
  // Command 0 holds the line's style, command 1 its start at item 0's point and command 2 its end
  // at the last pointer place, (x1 - 5, y1 + 3).
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].v[0], 3);
  EXPECT_EQ(cmds[0].color, 0xFF0000u);
  auto [x0, y0] = At(0);
  EXPECT_EQ(cmds[1].v[0], x0);
  EXPECT_EQ(cmds[1].v[1], y0);
  EXPECT_EQ(cmds[2].v[0], x1 - 5);
  EXPECT_EQ(cmds[2].v[1], y1 + 3);
  EXPECT_EQ(LinesShown(), 1);
}

TEST_F(Link_SingleTest, ClickingTheSelectedItemAgainLeavesNoTrace) {
  Start({1, 0, 3, 2});
  ClickItem(0);
  // Draws a trial line towards the pointer, so the second click has something to remove. That
  // click cancels the selection instead of linking item 0 to itself.
  stage.PointerMove(300, 300);
  ClickItem(0);
  EXPECT_EQ(game->CrtBtn(), -1);
  EXPECT_EQ(Partner(0), -1);
  EXPECT_EQ(LinesShown(), 0);
  EXPECT_TRUE(game->LineHelper()->TempLines().empty());
}

TEST_F(Link_SingleTest, RelinkingDissolvesTheOldLinkAtBothEnds) {
  Start({1, 0, 3, 2});
  // The second click lands on a linked item: its old partner loses the link.
  Link(0, 1);
  // Kept from before the relink, because Line(0) gives null once the link is dissolved.
  rt::Item* old = game->Line(0);
  // Item 2 is selected first and item 1, still tied to 0, is clicked second. Item 0 loses its
  // partner and one line, 2-1, remains.
  Link(2, 1);
  EXPECT_EQ(old->Parent(), nullptr) << "the 0-1 line is gone";
  EXPECT_EQ(Partner(0), -1);
  EXPECT_EQ(game->Line(0), nullptr);
  EXPECT_EQ(Partner(1), 2);
  EXPECT_EQ(Partner(2), 1);
  EXPECT_EQ(LinesShown(), 1);

  // The first click lands on a linked item: its link goes at once.
  Link(1, 3);
  EXPECT_EQ(Partner(2), -1);
  EXPECT_EQ(Partner(1), 3);
  EXPECT_EQ(Partner(3), 1);
  EXPECT_EQ(LinesShown(), 1);

  // Selecting a linked item and cancelling leaves both ends unlinked.
  ClickItem(3);
  ClickItem(3);
  EXPECT_EQ(Partner(1), -1);
  EXPECT_EQ(Partner(3), -1);
  EXPECT_EQ(LinesShown(), 0);
}

TEST_F(Link_SingleTest, CheckAgainstPairAnswers) {
  struct Case {
    const char* name;
    // Entry i names the partner wanted for item i. A negative entry leaves the item unjudged, -5
    // as well as -1, whereas Link_Single4 reads -2 as a demand for no line.
    std::vector<int> answer;
    std::vector<std::pair<int, int>> links;
    bool expected;
  };
  const Case cases[] = {
      {"right pairs", {1, 0, 3, 2}, {{0, 1}, {2, 3}}, true},
      {"right pairs, other click order", {1, 0, 3, 2}, {{3, 2}, {1, 0}}, true},
      {"crossed pairs", {1, 0, 3, 2}, {{0, 2}, {1, 3}}, false},
      {"two items unlinked", {1, 0, 3, 2}, {{0, 1}}, false},
      {"nothing linked", {1, 0, 3, 2}, {}, false},
      {"unjudged items may stay unlinked", {1, 0, -1, -5}, {{0, 1}}, true},
      {"unjudged items may be linked anyhow", {1, 0, -1, -1}, {{0, 1}, {2, 3}}, true},
      {"a judged item linked to an unjudged one fails", {1, 0, -1, -1}, {{0, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage.Root().RemoveChildren();
    game = std::make_shared<Link_Single>();
    Start(c.answer);
    // Links are made in the listed order, and either end may be clicked first: {3, 2} gives the
    // same pair as {2, 3}.
    for (auto [a, b] : c.links) Link(a, b);
    EXPECT_EQ(game->Check(), c.expected);
    EXPECT_EQ(game->Check(), c.expected) << "the check changes nothing";
  }
}

TEST_F(Link_SingleTest, CheckLogsEachPartnerUpToTheFirstFailure) {
  Start({1, 0, 3, 2});
  Link(0, 1);
  rt::Log::Clear();
  EXPECT_FALSE(game->Check());
  // Item 0 logs partner 1, item 1 logs 0 and item 2, being unlinked, logs null. The check stops
  // there, so item 3 writes nothing.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"link 1", "link 0", "link null"}));
  Link(2, 3);
  rt::Log::Clear();
  EXPECT_TRUE(game->Check());
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"link 1", "link 0", "link 3", "link 2"}));
}

TEST_F(Link_SingleTest, InitStateAndUnableGame) {
  Start({1, 0, 3, 2});
  Link(0, 1);
  ClickItem(2);  // selected, line following the pointer

  game->UnableGame();
  // Both the finished 0-1 line and the one following the pointer leave the screen, yet the
  // partners are kept. Shown lines and links therefore disagree until InitState clears the links
  // too.
  EXPECT_EQ(LinesShown(), 0);
  EXPECT_EQ(Partner(0), 1) << "links stay";
  EXPECT_FALSE(game->LineHelper()->Drawing());

  game->InitState();
  EXPECT_EQ(game->CrtBtn(), -1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Partner(i), -1);
    EXPECT_EQ(game->Line(i), nullptr);
  }
  EXPECT_TRUE(game->LineHelper()->TempLines().empty());

  // After InitState the items must take clicks again, although UnableGame had stopped the drawing.
  Link(0, 1);
  Link(3, 2);
  EXPECT_TRUE(game->Check());
  EXPECT_EQ(LinesShown(), 2);
}

TEST_F(Link_SingleTest, HandlersOutlivingTheMechanicDoNothing) {
  Start({1, 0, 3, 2});
  ClickItem(0);
  // The fixture's pointer is the test's sole owner, so this ends the game while the items still
  // carry its click handlers. Those handlers must neither keep the game alive nor reach into it
  // afterwards.
  game.reset();
  stage.PointerMove(400, 400);
  ClickItem(1);
  ClickItem(2);
  EXPECT_EQ(LinesShown(), 1) << "the line started before stays as it was";
  stage.Root().RemoveChildren();
  stage.PointerMove(10, 10);
}

}  // namespace
