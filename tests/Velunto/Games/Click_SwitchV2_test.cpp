/*
 * Tests a two-frame switch that ignores item clicks until a separate colour clip has been clicked.
 * SetUp already runs Init, so each test starts with the items on default frame 2 and no colour
 * chosen. Item frames are compared with an answer whose entries are plain frame numbers.
 */
#include "Velunto/Games/Click_SwitchV2.h"

#include <gtest/gtest.h>

#include "FrameItems.h"

namespace {

using Velunto::Games::Click_SwitchV2;

struct Click_SwitchV2Test : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> items;
  rt::Clip* color = nullptr;
  std::shared_ptr<Click_SwitchV2> game = std::make_shared<Click_SwitchV2>();
  void SetUp() override {
    for (int i = 0; i < 3; ++i) items.push_back(Add("btn" + std::to_string(i), 100.0 + 100 * i, 100, 2));
    color = Add("color0", 100, 400, 2);
    // Default frame 2 and jump frame 1: an accepted click takes an item from 2 to 1, so one click
    // each on items 0 and 2 meets {1, 2, 1}.
    game->Init(2, 1, {1, 2, 1}, 3, screen, color);
  }
  std::vector<int> Frames() const {
    std::vector<int> f;
    for (auto* c : items) f.push_back(c->CurrentFrame());
    return f;
  }
};

TEST_F(Click_SwitchV2Test, ItemsWaitForTheColourClip) {
  EXPECT_EQ(Frames(), (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(game->SelectedColor());
  ClickOn(items[0]);
  ClickOn(items[1]);
  EXPECT_EQ(Frames(), (std::vector<int>{2, 2, 2})) << "clicks before the colour are ignored";

  ClickOn(color);
  EXPECT_TRUE(game->SelectedColor());
  EXPECT_EQ(color->CurrentFrame(), 1) << "the colour clip itself is left alone";
  ClickOn(items[0]);
  ClickOn(items[2]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(game->Check());
  ClickOn(items[2]);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 2, 2}));
  EXPECT_FALSE(game->Check());
  EXPECT_TRUE(game->Check(std::vector<int>{1, 2, 2}));

  // Restart keeps the colour chosen.
  game->Restart();
  EXPECT_EQ(Frames(), (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(game->SelectedColor());
  // The colour clip is not clicked again after Restart, so this item changes only because the
  // choice was kept.
  ClickOn(items[1]);
  EXPECT_EQ(Frames(), (std::vector<int>{2, 1, 2}));
}

TEST_F(Click_SwitchV2Test, ColourHandlerOutlivingTheMechanicDoesNothing) {
  game.reset();
  // SelectedColor cannot be asked once the mechanic is gone, so the item click that follows shows
  // whether this one had an effect.
  ClickOn(color);
  ClickOn(items[0]);
  EXPECT_EQ(Frames(), (std::vector<int>{2, 2, 2}));
}

}  // namespace
