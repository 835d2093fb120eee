/*
 * Drives a colouring game: a click on a colour button chooses a palette index, and a click on a
 * region tints it and stores that index in the region's ItemValues::ans, where -2 means blank.
 * Check compares the stored indices with the answer's entries, where -1 asks for some colour and
 * -2 for none. The fixture creates the clips in SetUp, and the tests call Init afterwards, which
 * gets a name prefix and the screen rather than the clips themselves.
 */
#include "Velunto/Games/Print_Color2.h"

#include <gtest/gtest.h>

#include "FrameItems.h"
#include "Velunto/ItemValues.h"
#include "runtime/Log.h"

namespace {

using Velunto::Games::Print_Color2;

constexpr uint32_t kRed = 0xFF0000, kYellow = 0xFFFF00, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Regions are btnA0 to btnA3 and colour buttons btnC0 to btnC3. The button prefix is not passed to
// Init, so these names must match what the game looks for. A button on frame 2 is the chosen one.
struct Print_Color2Test : ::testing::Test, gamestest::FrameItems {
  std::vector<rt::Clip*> regions;
  std::vector<rt::Clip*> buttons;
  std::shared_ptr<Print_Color2> game = std::make_shared<Print_Color2>();
  void SetUp() override {
    rt::Log::Clear();
    for (int i = 0; i < 4; ++i) regions.push_back(Add("btnA" + std::to_string(i), 100.0 + 100 * i, 100));
    for (int k = 0; k < 4; ++k) buttons.push_back(Add("btnC" + std::to_string(k), 100.0 + 100 * k, 400, 2));
  }
  // The default answer wants red in region 0, yellow in region 1, any colour in region 2 and
  // nothing in region 3.
  void InitGame(std::optional<std::vector<int>> ans = std::vector<int>{0, 1, -1, -2}) {
    game->Init("btnA", 4, {kRed, kYellow, kBlue, kGreen}, std::move(ans), screen);
  }
  // Builds the expected transform with SetColor, so a comparison covers multipliers and offsets
  // together.
  static rt::ColorTransform Tint(uint32_t rgb) {
    rt::ColorTransform ct;
    ct.SetColor(rgb);
    return ct;
  }
  std::vector<int> Values() const {
    std::vector<int> v;
    for (auto* r : regions) v.push_back(Velunto::Vals(*r).ans);
    return v;
  }
  std::vector<int> ButtonFrames() const {
    std::vector<int> f;
    for (auto* b : buttons) f.push_back(b->CurrentFrame());
    return f;
  }
  // Fills region i with colour k by clicking.
  void Fill(int i, int k) {
    ClickOn(buttons[k]);
    ClickOn(regions[i]);
  }
};

TEST_F(Print_Color2Test, StartsBlankWithTheFirstColourChosen) {
  // Leaves a stored value and a raised button behind on purpose, to show that Init resets both.
  Velunto::Vals(*regions[1]).ans = 3;
  buttons[2]->GotoAndStop(2);
  InitGame();
  for (auto* r : regions) EXPECT_EQ(r->GetColorTransform(), Tint(0xFFFFFF));
  EXPECT_EQ(Values(), (std::vector<int>{-2, -2, -2, -2}));
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(game->CrtColorIndex(), 0);
  EXPECT_EQ(game->CurrentColor(), kRed);
  EXPECT_EQ(game->Btns(), regions);
  // No button has been clicked yet, so the region takes colour 0, the starting choice.
  ClickOn(regions[3]);
  EXPECT_EQ(regions[3]->GetColorTransform(), Tint(kRed));
  EXPECT_EQ(Velunto::Vals(*regions[3]).ans, 0);
}

TEST_F(Print_Color2Test, ColourButtonsChooseAndRegionsTakeTheColourFlat) {
  InitGame();
  regions[0]->SetAlpha(0.5);
  ClickOn(buttons[2]);
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(game->CurrentColor(), kBlue);
  ClickOn(regions[0]);
  // A second click with the same colour must leave the region filled, not toggle it back to blank.
  ClickOn(regions[0]);
  EXPECT_EQ(Velunto::Vals(*regions[0]).ans, 2);
  rt::ColorTransform blueHalf = Tint(kBlue);
  blueHalf.alphaMultiplier = 0.5;
  EXPECT_EQ(regions[0]->GetColorTransform(), blueHalf) << "the fill keeps the transparency";
  Fill(0, 3);
  EXPECT_EQ(Velunto::Vals(*regions[0]).ans, 3) << "a second fill replaces the first";

  game->Restart();
  EXPECT_EQ(Values(), (std::vector<int>{-2, -2, -2, -2}));
  // Only offsets are compared, since region 0 was made half transparent above and a whole white
  // Tint would also compare the alpha. An offset of 255 in red and in blue shows the fill colour
  // is gone.
  EXPECT_EQ(regions[0]->GetColorTransform().blueOffset, 255);
  EXPECT_EQ(regions[0]->GetColorTransform().redOffset, 255);
  EXPECT_EQ(ButtonFrames(), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(game->CurrentColor(), kRed);
}

TEST_F(Print_Color2Test, PaletteValuesPaintWithTheirLowest24BitsAndTheDefaultColourIsUsedForBlank) {
  // 0xFFFB51D has seven hex digits; keeping the lowest 24 bits drops the leading F and leaves
  // 0xFFB51D. Two palette entries mean that buttons 0 and 1 are in use.
  game->Init("btnA", 4, {0xFFFB51D, kRed}, std::nullopt, screen, 0x808080);
  EXPECT_EQ(regions[2]->GetColorTransform(), Tint(0x808080));
  ClickOn(regions[2]);
  EXPECT_EQ(regions[2]->GetColorTransform(), Tint(0xFFB51D));
  EXPECT_EQ(buttons[2]->CurrentFrame(), 1) << "only the palette's buttons are used";
}

TEST_F(Print_Color2Test, CheckJudgesEveryRegionAgainstItsEntry) {
  InitGame();
  struct Case {
    std::vector<std::pair<int, int>> fills;  // region, colour
    bool verdict;
  };
  const Case cases[] = {
      {{{0, 0}, {1, 1}, {2, 3}}, true},
      {{{0, 0}, {1, 1}, {2, 0}}, true},           // -1: any colour
      {{{0, 0}, {1, 1}}, false},                  // -1 needs some colour
      {{{0, 0}, {1, 1}, {2, 2}, {3, 2}}, false},  // -2 must stay blank
      {{{0, 0}, {1, 2}, {2, 2}}, false},
      {{{0, 0}, {1, 1}, {2, 1}, {3, 0}}, false},   // -2 filled with colour 0
  };
  for (const Case& c : cases) {
    // Restart sets every region back to -2, so one game can serve all cases without fills leaking
    // from one to the next.
    game->Restart();
    for (auto [i, k] : c.fills) Fill(i, k);
    EXPECT_EQ(game->Check(), c.verdict) << "case " << (&c - cases);
  }
}

TEST_F(Print_Color2Test, CheckWritesTheMismatchOrCheer) {
  InitGame();
  Fill(0, 0);
  Fill(1, 3);
  rt::Log::Clear();
  EXPECT_FALSE(game->Check());
  // Region 0 matches and writes nothing; region 1 holds colour 3 against entry 1.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"3", "1"})) << "the region's value, then the entry";

  Fill(1, 1);
  rt::Log::Clear();
  // Region 1 is right now, so the check gets as far as region 2, which is blank although its entry
  // -1 wants some colour.
  EXPECT_FALSE(game->Check());
  EXPECT_TRUE(rt::Log::Lines().empty()) << "a failing -1 entry writes nothing";

  Fill(2, 2);
  rt::Log::Clear();
  EXPECT_TRUE(game->Check());
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"cheer"}));
}

TEST_F(Print_Color2Test, GivenAnswersAreForOneCallAndShortAnswersNeverPass) {
  InitGame(std::vector<int>{-2, -2});
  // A missing entry counts as a failure even though regions 2 and 3 are blank; it is not read as
  // -2.
  EXPECT_FALSE(game->Check()) << "regions 2 and 3 have no entry";
  Fill(3, 1);
  // An answer passed to Check is used for that call alone and does not replace the stored one,
  // unlike in Print_Jump.
  EXPECT_TRUE(game->Check(std::vector<int>{-2, -2, -2, 1}));
  EXPECT_FALSE(game->Check(std::vector<int>{-2, -2, -2}));
  EXPECT_EQ(game->Ans(), (std::vector<int>{-2, -2}));
  EXPECT_EQ(Values(), (std::vector<int>{-2, -2, -2, 1})) << "checks change nothing";
}

TEST_F(Print_Color2Test, NoAnswerMeansEveryRegionBlank) {
  InitGame(std::nullopt);
  // Without an answer, Init stores -2 once per region, so the count always fits and the untouched
  // picture passes.
  EXPECT_EQ(game->Ans(), (std::vector<int>{-2, -2, -2, -2}));
  EXPECT_TRUE(game->Check());
  Fill(1, 0);
  EXPECT_FALSE(game->Check());
}

TEST_F(Print_Color2Test, HandlersOutlivingTheMechanicDoNothing) {
  InitGame();
  game.reset();
  Fill(0, 2);
  // The -2 and the white tint are what Init left; clicks after the reset change neither them nor
  // the button's frame.
  EXPECT_EQ(Velunto::Vals(*regions[0]).ans, -2);
  EXPECT_EQ(regions[0]->GetColorTransform(), Tint(0xFFFFFF));
  EXPECT_EQ(buttons[2]->CurrentFrame(), 1);
}

}  // namespace
