/*
 * Plays a linking game by clicking pairs of items and checks the recorded links, the visible lines
 * and the verdict of Check. The answer holds one partner list per item, and its length sets how
 * many items the screen gets, so MakeScreen must run before Init.
 */
#include "Velunto/Games/Link_Multi.h"

#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace {

using Velunto::Games::Link_Multi;

struct Link_MultiTest : LinkFixture {
  std::shared_ptr<Link_Multi> game = std::make_shared<Link_Multi>();
  void Start(const std::vector<std::vector<int>>& answer) {
    MakeScreen(static_cast<int>(answer.size()));
    game->Init("btn", answer, screen);
  }
};

TEST_F(Link_MultiTest, LinksAndLinesAreOnlyAdded) {
  Start({{1}, {0}, {}});
  Link(0, 1);
  Link(1, 0);
  EXPECT_EQ(game->Links(0), (std::vector<int>{1, 1}));
  EXPECT_EQ(game->Links(1), (std::vector<int>{0, 0}));
  EXPECT_EQ(LinesShown(), 2);
  EXPECT_TRUE(game->Check()) << "a repeated partner is still in the entry";

  // Clicking the selected item again cancels only the new line.
  ClickItem(2);
  ClickItem(2);
  EXPECT_EQ(game->CrtBtn(), -1);
  EXPECT_EQ(LinesShown(), 2);
  EXPECT_TRUE(game->Links(2).empty());

  game->UnableGame();
  EXPECT_EQ(LinesShown(), 0);
  EXPECT_EQ(game->Links(0).size(), 2u) << "links stay";

  game->InitState();
  EXPECT_TRUE(game->Links(0).empty());
  EXPECT_FALSE(game->Check());
  Link(0, 1);
  EXPECT_EQ(LinesShown(), 1);
  EXPECT_TRUE(game->Check());
}

TEST_F(Link_MultiTest, CheckAgainstPartnerLists) {
  // A list names permitted partners: the star passes though item 0 is never linked to its listed
  // 4, but fails while item 3 has no link. Items with an empty list are not judged themselves.
  const std::vector<std::vector<int>> star = {{1, 2, 3, 4}, {0}, {0}, {0}, {}, {}, {}, {}, {}};
  const std::vector<std::vector<int>> chain = {{5}, {4}, {5}, {6}, {1}, {0, 2}, {3}};
  struct Case {
    const char* name;
    std::vector<std::vector<int>> answer;
    std::vector<std::pair<int, int>> links;
    bool expected;
  };
  const Case cases[] = {
      {"star complete", star, {{0, 1}, {0, 2}, {0, 3}}, true},
      {"star with a partner outside the list", star, {{0, 1}, {0, 2}, {0, 3}, {0, 5}}, false},
      {"star missing a leaf", star, {{0, 1}, {0, 2}}, false},
      {"unjudged items linked among themselves", star, {{0, 1}, {0, 2}, {0, 3}, {5, 6}}, true},
      {"an item linked to a judged one it does not belong to", star, {{0, 1}, {0, 2}, {0, 3}, {1, 2}}, false},
      {"chain complete", chain, {{0, 5}, {1, 4}, {2, 5}, {3, 6}}, true},
      {"chain missing a link", chain, {{0, 5}, {1, 4}, {3, 6}}, false},
      {"nothing linked", chain, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's screen, so that clicks and the line count meet just the new
    // items.
    stage.Root().RemoveChildren();
    game = std::make_shared<Link_Multi>();
    Start(c.answer);
    for (auto [a, b] : c.links) Link(a, b);
    EXPECT_EQ(game->Check(), c.expected);
  }
}

}  // namespace
