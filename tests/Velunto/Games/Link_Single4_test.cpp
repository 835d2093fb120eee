/*
 * Drives a line-linking game that stays locked until its colour clip is clicked and judges the
 * links against one answer entry per item. The tests call Start, which builds the screen and inits
 * the game on it, then Unlock, and make links by clicking through the fixture's helpers. An entry
 * of 0 or more names the partner, -1 accepts either state and -2 demands that the item has no
 * line.
 */
#include "Velunto/Games/Link_Single4.h"

#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace {

using Velunto::Games::Link_Single4;

struct Link_Single4Test : LinkFixture {
  std::shared_ptr<Link_Single4> game = std::make_shared<Link_Single4>();
  void Start(const std::vector<int>& answer) {
    // Init takes the screen, so it has to be built first; its item count follows the answer, four
    // for {1, 0, 3, 2}.
    MakeScreen(static_cast<int>(answer.size()));
    game->Init("btn", answer, screen, color);
  }
  void Unlock() { ClickAt(color->X() + 30, color->Y() + 30); }
};

TEST_F(Link_Single4Test, ItemsAreLockedUntilTheColourClipIsClicked) {
  Start({1, 0, 3, 2});
  EXPECT_FALSE(game->ColorSelected());
  Link(0, 1);
  // A locked click must not even select, so CrtBtn stays at -1.
  ClickItem(2);
  EXPECT_EQ(game->CrtBtn(), -1);
  EXPECT_EQ(game->Partner(0), -1);
  EXPECT_EQ(LinesShown(), 0);

  Unlock();
  EXPECT_TRUE(game->ColorSelected());
  Link(0, 1);
  EXPECT_EQ(game->Partner(0), 1);
  auto* line = dynamic_cast<rt::Shape*>(game->Line(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Gfx().Commands()[0].color, 0xFF0000u) << "the colour clip does not change the line colour";

  // Unlocked for good: InitState keeps it so.
  game->InitState();
  EXPECT_TRUE(game->ColorSelected());
  Link(2, 3);
  Link(0, 1);
  EXPECT_TRUE(game->Check());
}

TEST_F(Link_Single4Test, AnItemThatMustStayUnlinked) {
  Start({1, 0, 3, 2, -2, -1, -1});
  Unlock();
  Link(0, 1);
  Link(2, 3);
  EXPECT_TRUE(game->Check()) << "item 4 has no line";

  Link(4, 5);
  EXPECT_FALSE(game->Check()) << "item 4 is linked";
  rt::Item* line45 = game->Line(4);

  // Item 5 is still tied to 4, so clicking it dissolves that link at both ends. The new 5-6 link
  // leaves item 4 bare, which is what its -2 asks for.
  Link(5, 6);
  EXPECT_EQ(line45->Parent(), nullptr) << "the 4-5 line is gone";
  EXPECT_EQ(game->Partner(4), -1);
  EXPECT_TRUE(game->Check()) << "item 4 passes again; 5 and 6 are not judged";
}

TEST_F(Link_Single4Test, CheckEntries) {
  struct Case {
    const char* name;
    std::vector<int> answer;
    std::vector<std::pair<int, int>> links;
    bool expected;
  };
  const Case cases[] = {
      {"-1 linked or not", {-1, -1, 3, 2}, {{2, 3}}, true},
      {"-1 linked anyhow", {-1, -1, 3, 2}, {{2, 3}, {0, 1}}, true},
      {"-2 unlinked", {-2, -2, 3, 2}, {{2, 3}}, true},
      {"-2 linked to another -2", {-2, -2, 3, 2}, {{2, 3}, {0, 1}}, false},
      {"pairs unlinked", {1, 0, 3, 2}, {{0, 1}}, false},
      {"wrong partner", {1, 0, 3, 2}, {{0, 3}, {1, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's clips; the new game starts locked, so each case calls Unlock
    // again.
    stage.Root().RemoveChildren();
    game = std::make_shared<Link_Single4>();
    Start(c.answer);
    Unlock();
    for (auto [a, b] : c.links) Link(a, b);
    EXPECT_EQ(game->Check(), c.expected);
  }
}

}  // namespace
