/*
 * Tests a board whose pieces snap onto areas by painted shape and whose result can be judged in
 * three ways. A release over a painted part moves the piece to that area's registration point,
 * unless InitGame was told not to snap, and makes it the current piece, which the rotate button
 * turns. Check tests a piece's position against the painted shape and Check3 compares bounding
 * boxes, both with one area index per piece. Check2 goes the other way, from each area to its
 * accepted pieces, and wants the exact position that snapping produces. Items are found by name in
 * InitGame, so the layout is built before it.
 */
#include "Velunto/Games/Drag_Free_NoCopy_PinBanV5.h"

#include "FreeBoardFixture.h"

namespace {

using Velunto::Games::Drag_Free_NoCopy_PinBanV5;

// area0 at (400, 300): two bars, 300..500 x 200..240 and 300..500 x 360..400;
// its box is 300..500 x 200..400 with a transparent band between the bars.
// area1 at (420, 300): painted 360..460 x 280..320, inside that band.
// area2 at (800, 300): painted 750..850 x 250..350.
// Pieces btn0..btn2 (40 x 40, centred) at (100, 100), (200, 100), (300, 100),
// on top of the areas.
struct Drag_Free_NoCopy_PinBanV5Test : freeboard::Board {
  std::shared_ptr<Drag_Free_NoCopy_PinBanV5> game = std::make_shared<Drag_Free_NoCopy_PinBanV5>();
  rt::Clip* a0 = nullptr;
  rt::Clip* a1 = nullptr;
  rt::Clip* a2 = nullptr;
  rt::Clip* b0 = nullptr;
  rt::Clip* b1 = nullptr;
  rt::Clip* b2 = nullptr;
  void SetUp() override {
    Board::SetUp();
    a0 = Empty("area0", 400, 300);
    // Paint takes coordinates relative to the item: -100 from area0's x 400 gives the left edge at
    // 300.
    Paint(a0, -100, -100, 200, 40);
    Paint(a0, -100, 60, 200, 40);
    a1 = Empty("area1", 420, 300);
    Paint(a1, -60, -20, 100, 40);
    a2 = Box("area2", 800, 300, 100, 100);
    b0 = Box("btn0", 100, 100);
    b1 = Box("btn1", 200, 100);
    b2 = Box("btn2", 300, 100);
  }
};

TEST_F(Drag_Free_NoCopy_PinBanV5Test, ReleasedPieceSnapsOntoFirstAreaWhosePaintedShapeHoldsIt) {
  game->InitGame(3, "btn", 3, screen);
  ASSERT_EQ(game->Areas().size(), 3u);
  EXPECT_EQ(game->Areas()[1], a1);
  struct Case { double x, y, wantX, wantY; const char* what; };
  // A piece lands on the area's own position, not on the middle of the part that was hit: both
  // bars of area0 lead to (400, 300). At (400, 250) the top bar has ended at y 240 and area1
  // begins at y 280, so nothing is hit.
  const Case cases[] = {
      {400, 220, 400, 300, "top bar of area0"},
      {410, 300, 420, 300, "transparent in area0, painted in area1: the later area"},
      {400, 250, 400, 250, "inside area0's box but painted nowhere: stays"},
      {370, 370, 400, 300, "area0's lower bar"},
      {790, 340, 800, 300, "area2"},
      {1000, 600, 1000, 600, "outside every area: stays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The drag starts at btn0's home, so the piece must be back there before each case.
    game->Restart();
    Drag(100, 100, c.x, c.y);
    EXPECT_DOUBLE_EQ(b0->X(), c.wantX);
    EXPECT_DOUBLE_EQ(b0->Y(), c.wantY);
    // Holds for the cases without a snap too: the release alone makes a piece current.
    EXPECT_EQ(game->CrtBtn(), b0);
  }
  // Where two painted areas overlap the first in index order wins.
  Paint(a1, -120, -100, 40, 40);  // area1 also painted at 300..340 x 200..240, on area0's top bar
  game->Restart();
  // The point is painted in both areas; area1 would have given x 420.
  Drag(100, 100, 320, 220);
  EXPECT_DOUBLE_EQ(b0->X(), 400);
  EXPECT_DOUBLE_EQ(b0->Y(), 300);
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, WithoutSnappingAPieceStaysExactlyWhereReleased) {
  game->InitGame(3, "btn", 3, screen, std::nullopt, -1, false);
  // This point is on area0's top bar, so with snapping on the piece would have gone to (400, 300).
  Drag(200, 100, 403, 221);
  EXPECT_DOUBLE_EQ(b1->X(), 403);
  EXPECT_DOUBLE_EQ(b1->Y(), 221);
  EXPECT_EQ(game->CrtBtn(), b1);
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, RestartAlwaysUprightRotateButtonTurnsCurrentPiece) {
  Box("btnRotate", 600, 650);
  b2->SetRotation(30);
  // One scale serves the whole board: btn2 has no entry of its own and still gets 2.
  game->InitGame(3, "btn", 3, screen, std::vector<double>{2}, 90, false);
  EXPECT_TRUE(Logged("restart Drag_Free_Copy"));
  EXPECT_DOUBLE_EQ(b2->Rotation(), 0);
  EXPECT_DOUBLE_EQ(b2->ScaleX(), 2);

  Click(600, 650);
  EXPECT_DOUBLE_EQ(b2->Rotation(), 0) << "nothing released yet";
  Click(300, 100);
  for (int k = 1; k <= 4; ++k) {
    Click(600, 650);
    // The angle is compared without its sign because three turns of 90 read as -90, not 270. The
    // fourth turn comes back to 0.
    EXPECT_NEAR(std::abs(b2->Rotation()), k == 4 ? 0 : (k == 2 ? 180 : 90), 1e-9) << k;
  }
  // Turned and moved away first, so that Restart has both a rotation and a position to undo.
  Click(600, 650);
  Drag(300, 100, 600, 200);
  game->Restart();
  EXPECT_DOUBLE_EQ(b2->Rotation(), 0);
  EXPECT_DOUBLE_EQ(b2->X(), 300);
  EXPECT_DOUBLE_EQ(b2->Y(), 100);
  EXPECT_EQ(game->CrtBtn(), nullptr);
  Click(600, 650);
  EXPECT_DOUBLE_EQ(b2->Rotation(), 0);
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, CheckJudgesPiecePositionAgainstPaintedShape) {
  game->InitGame(3, "btn", 3, screen, std::nullopt, -1, false);
  struct Case { double x0, y0; std::vector<int> ans; bool want; const char* what; };
  // Entry i of the answer is the area wanted for piece i, and -1 leaves that piece out. A missing
  // entry or an index beyond the last area, such as 7, makes the answer wrong, even though btn0
  // itself is right in both of those cases.
  const Case cases[] = {
      {400, 220, {0, -1, -1}, true, "in area0's bar"},
      {400, 300, {0, -1, -1}, false, "in area0's box only"},
      {400, 300, {1, -1, -1}, true, "area1 is painted there"},
      {400, 220, {0, 2, -1}, false, "btn1 is not in area2"},
      {400, 220, {-1, -1, -1}, true, "nothing judged"},
      {400, 220, {0}, false, "answer shorter than the pieces"},
      {400, 220, {0, -1, 7}, false, "answer names no area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b0->SetXY(c.x0, c.y0);
    EXPECT_EQ(game->Check(c.ans), c.want);
  }
  b0->SetXY(400, 220);
  b1->SetXY(800, 300);
  // (440, 310) is within area1's painted 360..460 x 280..320.
  b2->SetXY(440, 310);
  EXPECT_TRUE(game->Check({0, 2, 1}));
  EXPECT_DOUBLE_EQ(b2->X(), 440) << "checks change nothing";
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, Check3CountsAnyContactBetweenBoxes) {
  game->InitGame(3, "btn", 3, screen, std::nullopt, -1, false);
  struct Case { double x; double rotation; bool want; const char* what; };
  // The piece is 40 wide and area2 begins at x 750. Upright at 730 its right edge is exactly 750,
  // which counts; at 729 it is 749. Turned by 45 degrees its box reaches 28.3 px from the centre,
  // so from 722 it gets to 750.3 instead of 742.
  const Case cases[] = {
      {730, 0, true, "edges touch"},
      {729, 0, false, "one pixel apart"},
      {790, 0, true, "overlapping"},
      {722, 0, false, "upright, 8 px short"},
      {722, 45, true, "turned: its box grows to reach the area"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b0->SetXY(c.x, 300);
    b0->SetRotation(c.rotation);
    EXPECT_EQ(game->Check3({2, -1, -1}), c.want);
  }
  b0->SetXY(800, 300);
  b0->SetRotation(0);
  b1->SetXY(400, 300);  // inside area0's box, on no painted part
  // The same positions pass here and fail in Check, because btn1's centre is in the transparent
  // band between area0's bars.
  EXPECT_TRUE(game->Check3({2, 0, -1}));
  EXPECT_FALSE(game->Check({2, 0, -1}));
  EXPECT_FALSE(game->Check3({2, 0}));
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, Check2WantsAnAcceptedPieceExactlyOnEachArea) {
  game->InitGame(3, "btn", 3, screen);
  // Entry k lists the pieces accepted on area k, and one of them is enough: btn1 alone satisfies
  // {0, 1}. An empty list leaves the area unjudged.
  const std::vector<std::vector<int>> sets{{0, 1}, {}, {2}};
  EXPECT_FALSE(game->Check2(sets));
  // Snapping matters here: (410, 230) becomes exactly (400, 300), which the comparison needs.
  Drag(200, 100, 410, 230);  // snaps onto area0
  Drag(300, 100, 790, 310);  // snaps onto area2
  EXPECT_TRUE(game->Check2(sets));
  EXPECT_FALSE(game->Check2({{0}, {}, {2}})) << "btn1 is on area0, not btn0";
  EXPECT_FALSE(game->Check2({{0, 1}, {2}, {2}})) << "area1 judged, nothing on it";
  EXPECT_FALSE(game->Check2({{0, 1}, {}})) << "no answer for area2";
  EXPECT_TRUE(game->Check2({{9, 1}, {}, {}})) << "an index that names no piece is skipped";
  b1->SetX(400.5);
  EXPECT_FALSE(game->Check2(sets)) << "half a pixel off";
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, ShiftedScreenJudgesAndSnapsInItsOwnSpace) {
  screen->SetXY(100, 0);
  game->InitGame(3, "btn", 3, screen);
  // The window x is 410. Mixing the spaces would fail here, since area0 covers 400..600 in the
  // window and 310 is outside that.
  b0->SetXY(310, 220);  // on area0's top bar (300..500 in the screen's space)
  EXPECT_TRUE(game->Check({0, -1, -1}));
  // The opposite mix-up: the window x is 350, which would wrongly fall within 300..500.
  b0->SetXY(250, 220);  // left of it
  EXPECT_FALSE(game->Check({0, -1, -1}));
  game->Restart();
  // btn0's home x 100 is at 200 in the window, where the pointer has to press. The snapped
  // position is again in the screen's space.
  Drag(200, 100, 420, 220);  // window x 420 is 320 in the screen
  EXPECT_DOUBLE_EQ(b0->X(), 400);
  EXPECT_DOUBLE_EQ(b0->Y(), 300);
}

TEST_F(Drag_Free_NoCopy_PinBanV5Test, HandlersOfAGoneMechanicDoNothing) {
  game->InitGame(3, "btn", 3, screen);
  game.reset();
  Drag(100, 100, 400, 220);
  EXPECT_DOUBLE_EQ(b0->X(), 100);
}

}  // namespace
