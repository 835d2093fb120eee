/*
 * Tests free dragging of the pieces themselves, without copies. A piece follows the pointer from
 * press to release, stays where it is dropped and becomes the current piece, which the rotate
 * button turns by the step given to InitGame. Restart sends the pieces home, clears the current
 * one and, unless switched off, sets rotations to 0. The fixture places three named pieces before
 * InitGame looks them up. The handlers stay on those items when the mechanic goes, so some tests
 * drop the shared_ptr and use the same items again.
 */
#include "Velunto/Games/Drag_Free_NoCopy.h"

#include "FreeBoardFixture.h"

namespace {

using Velunto::Games::Drag_Free_NoCopy;

struct Drag_Free_NoCopyTest : freeboard::Board {
  std::shared_ptr<Drag_Free_NoCopy> game = std::make_shared<Drag_Free_NoCopy>();
  rt::Clip* b0 = nullptr;
  rt::Clip* b1 = nullptr;
  rt::Clip* b2 = nullptr;
  void SetUp() override {
    Board::SetUp();
    b0 = Box("btn0", 100, 100);
    b1 = Box("btn1", 200, 100);
    b2 = Box("btn2", 300, 100);
  }
  // Not part of SetUp, because the button is optional. Tests that want it add it before InitGame,
  // which connects it.
  rt::Clip* RotateButton() { return Box("btnRotate", 600, 600); }
};

TEST_F(Drag_Free_NoCopyTest, PieceStaysWhereDroppedKeepingItsOffsetAndBecomesCurrent) {
  game->InitGame(3, "btn", screen);
  ASSERT_EQ(game->Btns().size(), 3u);
  EXPECT_EQ(game->CrtBtn(), nullptr);

  // Grabbed 10 px right and 5 px below its registration point.
  Drag(110, 105, 510, 405);
  EXPECT_DOUBLE_EQ(b1->X(), 200);
  EXPECT_DOUBLE_EQ(b0->X(), 500);
  EXPECT_DOUBLE_EQ(b0->Y(), 400);
  EXPECT_EQ(game->CrtBtn(), b0);
  EXPECT_EQ(stage.Dragged(), nullptr);

  // Dropped on top of another piece: overlapping is allowed, order unchanged.
  Drag(300, 100, 200, 100);
  EXPECT_DOUBLE_EQ(b2->X(), 200);
  EXPECT_DOUBLE_EQ(b2->Y(), 100);
  EXPECT_EQ(game->CrtBtn(), b2);
  EXPECT_EQ(screen->ChildIndex(b0), 0);
  EXPECT_EQ(screen->ChildIndex(b2), 2);

  // The piece follows the pointer only between press and release.
  stage.PointerMove(700, 700);
  EXPECT_DOUBLE_EQ(b2->X(), 200);
}

// A piece let go over a piece that lies above it (the release goes to that
// piece, not to the dragged one) is put down all the same and does not stay
// stuck to the pointer; the same holds over a button or the background.
TEST_F(Drag_Free_NoCopyTest, PieceLetGoOverAnythingIsPutDown) {
  RotateButton();
  game->InitGame(3, "btn", screen);
  struct Case {
    const char* where;
    double x, y;
  };
  for (const Case& c : {Case{"over a piece above it", 300, 100}, Case{"over the rotate button", 600, 600},
                        Case{"over the background", 900, 500}}) {
    SCOPED_TRACE(c.where);
    // Put back by hand, so that the press at (105, 105) finds the piece in each round.
    b0->SetXY(100, 100);
    // Press and release are both 5 px off, so the piece ends exactly at the case's x and y.
    Drag(105, 105, c.x + 5, c.y + 5);
    EXPECT_EQ(stage.Dragged(), nullptr);
    EXPECT_EQ(game->CrtBtn(), b0);
    // A piece still attached to the pointer would leave its place now.
    stage.PointerMove(700, 300);
    EXPECT_DOUBLE_EQ(b0->X(), c.x);
    EXPECT_DOUBLE_EQ(b0->Y(), c.y);
  }
}

TEST_F(Drag_Free_NoCopyTest, StartsUprightAndRestartReturnsHomeAtZeroNotLayoutRotation) {
  // The home position comes from the layout but the home rotation does not: these 30 degrees are
  // dropped in InitGame and do not come back on Restart.
  b0->SetRotation(30);
  game->InitGame(3, "btn", screen);
  EXPECT_DOUBLE_EQ(b0->Rotation(), 0);
  EXPECT_TRUE(Logged("restart Drag_Free_Copy"));

  Drag(100, 100, 400, 300);
  b0->SetRotation(60);
  // InitGame has logged the same text, so without clearing the log the next check could not tell
  // whether Restart logged it.
  rt::Log::Clear();
  game->Restart();
  EXPECT_TRUE(Logged("restart Drag_Free_Copy"));
  EXPECT_DOUBLE_EQ(b0->X(), 100);
  EXPECT_DOUBLE_EQ(b0->Y(), 100);
  EXPECT_DOUBLE_EQ(b0->Rotation(), 0);
  EXPECT_EQ(game->CrtBtn(), nullptr);
  EXPECT_DOUBLE_EQ(b0->ScaleX(), 1) << "no scales: scale untouched";
}

TEST_F(Drag_Free_NoCopyTest, ScalesAndKeptRotationOnRestart) {
  b0->SetRotation(30);
  b1->SetScale(2, 3);
  // The last argument turns the rotation reset off. The first scale, 0.5, goes to each piece and
  // replaces even the uneven 2 x 3 of btn1; the 4 is ignored.
  game->InitGame(3, "btn", screen, std::vector<double>{0.5, 4}, -1, false);
  EXPECT_NEAR(b0->Rotation(), 30, 1e-9) << "rotation reset switched off";
  for (rt::Item* b : game->Btns()) {
    EXPECT_DOUBLE_EQ(b->ScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(b->ScaleY(), 0.5) << "only the first scale is used";
  }
}

TEST_F(Drag_Free_NoCopyTest, RotateButtonTurnsOnlyTheLastReleasedPiece) {
  RotateButton();
  game->InitGame(3, "btn", screen, std::nullopt, 45);

  Click(600, 600);
  for (rt::Item* b : game->Btns()) EXPECT_DOUBLE_EQ(b->Rotation(), 0) << "nothing released yet";

  // A click is a drag of no distance: it selects the piece for the rotate button and leaves its
  // position alone.
  Click(200, 100);  // press and release without moving
  EXPECT_EQ(game->CrtBtn(), b1);
  EXPECT_DOUBLE_EQ(b1->X(), 200);
  Click(600, 600);
  EXPECT_NEAR(b1->Rotation(), 45, 1e-9);
  EXPECT_DOUBLE_EQ(b1->X(), 200) << "only the rotation changes";
  EXPECT_DOUBLE_EQ(b0->Rotation(), 0);

  Drag(100, 100, 150, 300);
  Click(600, 600);
  EXPECT_NEAR(b0->Rotation(), 45, 1e-9);
  // btn1 keeps its 45 degrees once btn0 has become current; a click adds to one piece only.
  EXPECT_NEAR(b1->Rotation(), 45, 1e-9);

  game->Restart();
  // The restart has already set the rotations to 0, so a piece that was still current would now
  // show 45.
  Click(600, 600);
  for (rt::Item* b : game->Btns()) EXPECT_DOUBLE_EQ(b->Rotation(), 0) << "restart clears the current piece";
}

TEST_F(Drag_Free_NoCopyTest, FullTurnAfterAsManyClicksAsTheStepDivides) {
  RotateButton();
  struct Case { double step; int clicks; };
  // Step times clicks is a full turn in each case: 45 * 8, 90 * 4 and 15 * 24 give 360, and -1 *
  // 360 gives -360.
  for (Case c : {Case{45, 8}, Case{90, 4}, Case{15, 24}, Case{-1, 360}}) {
    SCOPED_TRACE(c.step);
    // The cases share the same pieces and button. If the mechanic of the first case were still
    // alive in the second, one click would turn btn2 by 45 + 90.
    auto g = std::make_shared<Drag_Free_NoCopy>();
    g->InitGame(3, "btn", screen, std::nullopt, c.step);
    Click(300, 100);
    for (int k = 0; k < c.clicks; ++k) {
      // At the start of the second round exactly one click has been made, so the angle is a single
      // step.
      if (k == 1) {
        EXPECT_NEAR(b2->Rotation(), c.step, 1e-9);
      }
      Click(600, 600);
      if (k < c.clicks - 1) {
        // The angle must not be back at 0 before the last click, which rules out a doubled step.
        // The sign is dropped because angles beyond 180 read as negative.
        EXPECT_GT(std::abs(b2->Rotation()), 1e-6) << "click " << k + 1;
      }
    }
    EXPECT_NEAR(b2->Rotation(), 0, 1e-6);
    g.reset();  // its handlers stay on the items and do nothing from now on
  }
}

TEST_F(Drag_Free_NoCopyTest, WithoutRotateButtonOrMechanicNothingBreaks) {
  // A step is given but there is no button to use it; InitGame and the drag must work all the
  // same.
  game->InitGame(3, "btn", screen, std::nullopt, 90);
  Drag(100, 100, 400, 400);
  EXPECT_DOUBLE_EQ(b0->Rotation(), 0);

  game.reset();
  Drag(400, 400, 500, 500);
  EXPECT_DOUBLE_EQ(b0->X(), 400) << "handlers of a gone mechanic do nothing";
}

TEST_F(Drag_Free_NoCopyTest, MissingPieceIsLoggedAndTheOthersWork) {
  // Four pieces are asked for and three exist. The missing one keeps its slot as a null pointer,
  // so an index still matches the number in the name, and code that walks Btns() must expect null.
  // Restart is called below to show that it gets past the empty slot.
  game->InitGame(4, "btn", screen);
  ASSERT_EQ(game->Btns().size(), 4u);
  EXPECT_EQ(game->Btns()[3], nullptr);
  EXPECT_TRUE(Logged("Drag_Free_NoCopy: no item btn3"));
  Drag(300, 100, 350, 150);
  game->Restart();
  EXPECT_DOUBLE_EQ(b2->X(), 300);
}

}  // namespace
