/*
 * Tests a board that is judged by how many pieces lie in each area, whichever pieces they are. The
 * fixture builds three areas and a row of pieces and keeps pointers to both; a test then calls
 * InitGame with the name prefixes and the expected counts, moves pieces by simulated drags or
 * directly, and asks Check. Check reads the positions as they are at that moment and moves
 * nothing. Restart brings the pieces home but leaves their rotation, scale and drawing order
 * alone, so position is all that a test can rely on it to reset.
 */
#include "Velunto/Games/Drag_Free_NoCopy_CountArea.h"

#include "FreeBoardFixture.h"

namespace {

using Velunto::Games::Drag_Free_NoCopy_CountArea;

// Areas area0..area2: 200 x 200 boxes centred at (300, 400), (600, 400),
// (900, 400). Pieces btn0..btn13 (20 x 20) in a row at y 50, outside them.
struct Drag_Free_NoCopy_CountAreaTest : freeboard::Board {
  std::shared_ptr<Drag_Free_NoCopy_CountArea> game = std::make_shared<Drag_Free_NoCopy_CountArea>();
  std::vector<rt::Clip*> a, b;
  static constexpr int kPieces = 14;
  void SetUp() override {
    Board::SetUp();
    for (int i = 0; i < 3; ++i) a.push_back(Box("area" + std::to_string(i), 300 + 300 * i, 400, 200, 200));
    for (int i = 0; i < kPieces; ++i) b.push_back(Box("btn" + std::to_string(i), 40 + 60 * i, 50, 20, 20));
  }
  // Puts `counts[k]` pieces, in piece order from `first`, into area k.
  void Distribute(std::vector<int> counts, int first = 0) {
    int p = first;
    // Steps of 12 and 10 px keep a group inside its area: the fifth piece in area0 sits at (268,
    // 370), within 200..400 x 300..500. The modulo wraps around after btn13.
    for (size_t k = 0; k < counts.size(); ++k)
      for (int n = 0; n < counts[k]; ++n, ++p) b[p % kPieces]->SetXY(220 + 300 * k + 12 * n, 330 + 10 * n);
  }
};

TEST_F(Drag_Free_NoCopy_CountAreaTest, CountsPiecesPerAreaWhicheverTheyAre) {
  // The expected counts add up to 12 of the 14 pieces, so a right answer leaves two outside.
  game->InitGame("btn", "area", kPieces, 3, {4, 5, 3}, screen);
  EXPECT_FALSE(game->Check()) << "all pieces at home";
  struct Case { std::vector<int> counts; int first; bool want; const char* what; };
  const Case cases[] = {
      {{4, 5, 3}, 0, true, "expected counts, two pieces left outside"},
      {{4, 5, 3}, 2, true, "other pieces, same counts"},
      {{4, 5, 4}, 0, false, "one more in area2"},
      {{4, 5, 2}, 0, false, "one fewer in area2, the rest outside"},
      {{5, 4, 3}, 0, false, "counts swapped between areas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Distribute moves just the pieces it needs. Without a restart, btn12, put into area2 by {4,
    // 5, 4}, would still lie there in the next case, which places btn0 to btn10.
    game->Restart();
    Distribute(c.counts, c.first);
    EXPECT_EQ(game->Check(), c.want);
  }
  rt::Log::Clear();
  game->Restart();
  Distribute({4, 5, 3});
  game->Check();
  EXPECT_TRUE(Logged("counts 4,5,3 ans 4,5,3"));
  // {4, 5, 3} uses btn0 to btn11, so btn12 must still be at its home, x 760.
  EXPECT_DOUBLE_EQ(b[12]->X(), 40 + 60 * 12) << "checking moves nothing";
}

TEST_F(Drag_Free_NoCopy_CountAreaTest, DraggedPieceStaysWhereDroppedAndRestartOnlyMovesItHome) {
  game->InitGame("btn", "area", kPieces, 3, {1, 0, 0}, screen);
  EXPECT_TRUE(Logged("restart"));
  const int top = screen->NumChildren() - 1;
  // The 5 px offset is kept, so the release at (355, 455) puts the piece at (350, 450), inside
  // area0.
  Drag(45, 55, 355, 455);  // btn0, grabbed 5 px off its centre
  EXPECT_DOUBLE_EQ(b[0]->X(), 350);
  EXPECT_DOUBLE_EQ(b[0]->Y(), 450);
  EXPECT_LT(screen->ChildIndex(b[0]), top) << "child order unchanged";
  EXPECT_TRUE(game->Check());

  // Neither change may be undone: Restart restores the position and nothing else.
  b[0]->SetRotation(30);
  b[0]->SetScale(2, 2);
  rt::Log::Clear();
  game->Restart();
  EXPECT_TRUE(Logged("restart"));
  EXPECT_DOUBLE_EQ(b[0]->X(), 40);
  EXPECT_DOUBLE_EQ(b[0]->Y(), 50);
  EXPECT_NEAR(b[0]->Rotation(), 30, 1e-9);
  EXPECT_DOUBLE_EQ(b[0]->ScaleX(), 2);
  EXPECT_FALSE(game->Check());
}

TEST_F(Drag_Free_NoCopy_CountAreaTest, SetTopBringsThePressedPieceToTheTop) {
  game->InitGame("btn", "area", kPieces, 3, {0, 0, 0}, screen, true);
  Drag(100, 50, 600, 400);  // btn1
  EXPECT_EQ(screen->ChildIndex(b[1]), screen->NumChildren() - 1);
  EXPECT_DOUBLE_EQ(b[1]->X(), 600);
  game->Restart();
  EXPECT_EQ(screen->ChildIndex(b[1]), screen->NumChildren() - 1) << "restart leaves the order";
}

TEST_F(Drag_Free_NoCopy_CountAreaTest, PieceInOverlapOfTwoAreasCountsForBoth) {
  // zone0 300..500 x 300..500, zone1 450..650 x 300..500: overlap 450..500.
  Box("zone0", 400, 400, 200, 200);
  Box("zone1", 550, 400, 200, 200);
  // The prefix "zone" picks these two areas instead of the fixture's; two pieces take part.
  game->InitGame("btn", "zone", 2, 2, {1, 1}, screen);
  // x 475 lies in 450..500, so a single piece gives the counts 1,1. The second piece at x 600 is
  // in zone1 alone and makes them 1,2.
  b[0]->SetXY(475, 400);
  EXPECT_TRUE(game->Check());
  b[1]->SetXY(600, 400);
  EXPECT_FALSE(game->Check()) << "zone1 now holds two";
  EXPECT_TRUE(Logged("counts 1,2 ans 1,1"));
}

TEST_F(Drag_Free_NoCopy_CountAreaTest, ShiftedScreenCountsInItsOwnSpace) {
  screen->SetXY(0, 150);
  game->InitGame("btn", "area", kPieces, 3, {1, 0, 0}, screen);
  // In the window area0 covers y 450..650, so comparing the piece's own y 320 with window
  // coordinates would miss it. Piece and area have to be taken in the same space.
  b[0]->SetXY(300, 320);  // inside area0 in the screen's space; window y 470
  EXPECT_TRUE(game->Check());
}

TEST_F(Drag_Free_NoCopy_CountAreaTest, MissingExpectedCountFailsAndGoneMechanicIsInert) {
  // Three areas but two expected counts. All areas are empty and the two given counts match, yet
  // the area without a count makes the answer wrong.
  game->InitGame("btn", "area", kPieces, 3, {0, 0}, screen);
  EXPECT_FALSE(game->Check());
  game.reset();
  Drag(40, 50, 300, 400);
  EXPECT_DOUBLE_EQ(b[0]->X(), 40);
}

}  // namespace
