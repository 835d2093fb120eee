// Free building with copies: copies of tray pieces made under the pointer in
// the building area, limits per piece, the rotate button, drawing order of
// copies and restart.
#include "Velunto/Games/Drag_Free_CopyInHost.h"

#include <gtest/gtest.h>

#include "Velunto/ItemValues.h"
#include "runtime/Log.h"
#include "tests/Velunto/Games/CopyFixture.h"

using Velunto::Games::Drag_Free_CopyInHost;

namespace {

// Each test gets its own mechanic and screen. The mechanic is held by shared_ptr so that a test
// can drop it with reset() while the screen lives on.
struct Drag_Free_CopyInHostTest : ::testing::Test, copy_fixture::BuildingScreen {
  std::shared_ptr<Drag_Free_CopyInHost> game = std::make_shared<Drag_Free_CopyInHost>();
  void SetUp() override { rt::Log::Clear(); }
  // Copies and CopyAt ask the mechanic for its list at each call, because Restart replaces that
  // list: a list fetched before a restart still shows the old copies.
  size_t Copies() const { return game->AddedBtns()->size(); }
  rt::Item* CopyAt(size_t i) const { return (*game->AddedBtns())[i].get(); }
};

TEST_F(Drag_Free_CopyInHostTest, InitRecordsPiecesGivesTextsAndEmptiesHost) {
  BuildScreen(3, true);
  Piece(1)->SetScale(0.5, 0.75);
  // Something must be in the host beforehand, or the later check for zero children would pass
  // without InitGame having emptied it.
  AddEmpty(host, "placedByTheMovie");
  // The scales {5, 2} and the single text are matched to pieces by index, so piece 1 gets scale 2
  // and an empty text.
  game->InitGame(3, "btn", {1, 1, 1}, screen.get(), {5, 2}, 45, {"0"});

  ASSERT_EQ(game->Btns().size(), 3u);
  EXPECT_EQ(game->Btns()[2], Piece(2));
  EXPECT_EQ(Text(Piece(0)), "0");
  EXPECT_EQ(Text(Piece(1)), "") << "no text given for the second piece";
  EXPECT_EQ(Velunto::Vals(*Piece(0)).scaleValue, 5);
  EXPECT_EQ(Velunto::Vals(*Piece(1)).scaleValue, 2);
  // The layout scale 0.5 x 0.75 is recorded separately from scaleValue 2, so both can be read back
  // after InitGame.
  EXPECT_EQ(Velunto::Vals(*Piece(1)).oriScaleX, 0.5);
  EXPECT_EQ(Velunto::Vals(*Piece(1)).oriScaleY, 0.75);
  ASSERT_TRUE(Velunto::Vals(*Piece(2)).pos.has_value());
  EXPECT_EQ(Velunto::Vals(*Piece(2)).pos->y, PieceY(2));
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_EQ(rt::Log::Lines(), std::vector<std::string>{"restart Drag_Free_Copy"});
}

TEST_F(Drag_Free_CopyInHostTest, PressMakesCopyCentredOnPointerWithItsScaleAndText) {
  BuildScreen(3, true);
  // Piece 2 has no entry in the scales {5, 1}; its copy is expected at scale 1.
  game->InitGame(3, "btn", {2, 2, 2}, screen.get(), {5, 1}, -1, {"0"});

  struct Case { int piece; double scale; const char* text; double x; };
  // The large copy last, so that no release lands on an earlier copy.
  const Case cases[] = {{1, 1, "", 500}, {2, 1, "<none>", 700}, {0, 5, "0", 900}};
  for (const Case& c : cases) {
    // The press is 30 px right of and below the piece's own position. The copy must appear at x
    // 130, not 100: a fresh copy is centred on the pointer and does not take over the offset.
    Press(130, PieceY(c.piece) + 30);
    rt::Item* copy = CopyAt(Copies() - 1);
    EXPECT_EQ(copy->Parent(), host);
    EXPECT_EQ(copy->Name(), "");
    EXPECT_EQ(copy->X(), 130);
    EXPECT_EQ(copy->Y(), PieceY(c.piece) + 30);
    EXPECT_EQ(copy->ScaleX(), c.scale) << c.piece;
    EXPECT_EQ(copy->ScaleY(), c.scale) << c.piece;
    EXPECT_EQ(Text(copy), c.text) << c.piece;
    Move(c.x, 300);
    EXPECT_EQ(copy->X(), c.x);
    Release(c.x, 300);
    EXPECT_EQ(game->CrtBtn(), copy);
    // If the drag were still running, this move would carry the copy to x 800.
    Move(800, 100);
    EXPECT_EQ(copy->X(), c.x) << "the release on the copy ended its drag";
  }
  // Picked up again, a copy keeps its offset to the pointer.
  rt::Item* first = CopyAt(0);
  // The first copy made was dropped at (500, 300) and is grabbed 10 px off in both directions, so
  // a release at (610, 410) leaves it at (600, 400).
  DragTo(510, 310, 610, 410);
  EXPECT_EQ(first->X(), 600);
  EXPECT_EQ(first->Y(), 400);
  EXPECT_EQ(Piece(0)->X(), 100) << "tray pieces never move";
}

TEST_F(Drag_Free_CopyInHostTest, LimitsHidePiecesUntilRestartPutsTheTrayBack) {
  BuildScreen(3, true);
  // Limits go by index: piece 0 yields one copy, piece 1 yields twenty, and piece 2 has no entry.
  game->InitGame(3, "btn", {1, 20}, screen.get());
  CopyTo(0, 600, 100);
  EXPECT_FALSE(Piece(0)->Visible()) << "limit 1: gone at the first press";
  for (int n = 0; n < 20; ++n) {
    // Checked before each press: the piece is still there for the twentieth copy and disappears
    // with that press.
    EXPECT_TRUE(Piece(1)->Visible()) << n;
    CopyTo(1, 400 + 20 * n, 300);
  }
  EXPECT_FALSE(Piece(1)->Visible());
  CopyTo(2, 600, 500);  // no limit entry: never yields
  // 1 + 20 copies; the try on piece 2 adds none.
  EXPECT_EQ(Copies(), 21u);
  EXPECT_EQ(host->NumChildren(), 21);
  EXPECT_TRUE(Piece(2)->Visible());

  // Scale, position and rotation are all disturbed, so that the checks after Restart show each of
  // them being put back.
  Piece(1)->SetScale(3, 3);
  Piece(1)->SetXY(5, 5);
  Piece(1)->SetRotation(20);
  // This handle to the old list must still hold 21 copies after Restart. Restart therefore starts
  // a new list; emptying the shared one in place would make this size 0.
  auto before = game->AddedBtns();
  // InitGame has already logged the same line, so the log is cleared to count the one from Restart
  // alone.
  rt::Log::Clear();
  game->Restart();
  EXPECT_EQ(rt::Log::Lines(), std::vector<std::string>{"restart Drag_Free_Copy"});
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_TRUE(game->AddedBtns()->empty());
  EXPECT_EQ(before->size(), 21u);
  EXPECT_EQ(game->CrtBtn(), nullptr);
  EXPECT_TRUE(Piece(0)->Visible());
  EXPECT_TRUE(Piece(1)->Visible());
  EXPECT_EQ(Piece(1)->ScaleX(), 1);
  EXPECT_EQ(Piece(1)->X(), 100);
  EXPECT_EQ(Piece(1)->Y(), PieceY(1));
  EXPECT_EQ(Piece(1)->Rotation(), 0);
  CopyTo(0, 600, 100);
  EXPECT_EQ(Copies(), 1u) << "full limits again";
}

TEST_F(Drag_Free_CopyInHostTest, RotateButtonTurnsTheCopyReleasedLast) {
  struct Case { double step; int clicks; double want; };
  // The wanted angle is step times clicks: 45 * 4 = 180 and -1 * 3 = -3. No clicks leave the copy
  // at 0.
  const Case cases[] = {{45, 4, 180}, {-1, 3, -3}, {90, 0, 0}};
  for (const Case& c : cases) {
    // A fresh screen for each case, so that no copies or handlers of the previous mechanic take
    // part.
    copy_fixture::BuildingScreen s;
    s.BuildScreen(2, true);
    auto g = std::make_shared<Drag_Free_CopyInHost>();
    g->InitGame(2, "btn", {5, 5}, s.screen.get(), {}, c.step);
    // There is no current copy yet, so the click has to cope with a null CrtBtn.
    s.ClickRotate();  // nothing released yet: nothing happens
    s.CopyTo(0, 600, 300);
    s.CopyTo(1, 800, 300);
    rt::Item* first = (*g->AddedBtns())[0].get();
    rt::Item* second = (*g->AddedBtns())[1].get();
    for (int k = 0; k < c.clicks; ++k) s.ClickRotate();
    EXPECT_NEAR(second->Rotation(), c.want, 1e-9) << c.step;
    EXPECT_EQ(first->Rotation(), 0);
    // Pressed and released again, the first copy is the one that turns.
    s.DragTo(610, 310, 610, 310);
    EXPECT_EQ(g->CrtBtn(), first);
    s.ClickRotate();
    EXPECT_NEAR(first->Rotation(), c.step, 1e-9);
  }
}

// Worked order, bottom to top: c0; then c1 c0; then c1 c2 c0. Without setTop the fourth copy gives
// c1 c2 c3 c0. With setTop the press on c1 first makes it c2 c0 c1, and the fourth copy then gives
// c2 c0 c3 c1.
TEST_F(Drag_Free_CopyInHostTest, NewCopiesGoBelowTheTopmostCopy) {
  for (bool setTop : {false, true}) {
    copy_fixture::BuildingScreen s;
    s.BuildScreen(1, true);
    auto g = std::make_shared<Drag_Free_CopyInHost>();
    g->InitGame(1, "btn", {9}, s.screen.get(), {}, -1, {}, setTop);
    s.CopyTo(0, 400, 300);
    s.CopyTo(0, 500, 300);
    s.CopyTo(0, 600, 300);
    // Looks the copy up afresh at each call, since its index in the host shifts as others are
    // inserted, while its place in AddedBtns is the order of creation.
    auto at = [&](int i) { return s.host->ChildIndex((*g->AddedBtns())[i].get()); };
    // The first copy stays on top; each new one lies above the earlier ones.
    EXPECT_EQ(at(0), 2);
    EXPECT_EQ(at(1), 0);
    EXPECT_EQ(at(2), 1);
    s.DragTo(510, 310, 510, 310);  // press the second copy again
    s.CopyTo(0, 700, 300);
    if (setTop) {
      EXPECT_EQ(at(1), 3) << "pressed again: on top";
      EXPECT_EQ(at(3), 2) << "the next copy goes directly below it";
    } else {
      EXPECT_EQ(at(0), 3);
      EXPECT_EQ(at(1), 0);
      EXPECT_EQ(at(3), 2);
    }
  }
}

// With the tray above the host, the piece covers the new copy and receives the release. The copy
// never sees it, so its drag goes on and it does not become the current one.
TEST_F(Drag_Free_CopyInHostTest, ClickOnPieceWithHostBelowTrayLeavesCopyFollowingPointer) {
  BuildScreen(2, false);
  game->InitGame(2, "btn", {3, 3}, screen.get());
  DragTo(130, 80, 130, 80);  // click: the release lands on the piece
  ASSERT_EQ(Copies(), 1u);
  rt::Item* copy = CopyAt(0);
  EXPECT_EQ(game->CrtBtn(), nullptr);
  Move(700, 400);
  EXPECT_EQ(copy->X(), 700) << "still dragged";
  DragTo(700, 400, 700, 400);  // a press and release on the copy ends it
  EXPECT_EQ(game->CrtBtn(), copy);
  Move(900, 100);
  EXPECT_EQ(copy->X(), 700);
  // Another drag starting ends the one under way.
  DragTo(130, 80, 130, 80);
  rt::Item* second = CopyAt(1);
  // Copy 1 is still following the pointer here. The press on piece 1 starts copy 2, which takes
  // the drag over, so the next move leaves copy 1 at x 130.
  DragTo(130, 180, 130, 180);
  Move(500, 500);
  EXPECT_EQ(second->X(), 130);
  EXPECT_EQ(CopyAt(2)->X(), 500);
}

TEST_F(Drag_Free_CopyInHostTest, HandlersOutlivingTheMechanicDoNothing) {
  BuildScreen(1, true);
  game->InitGame(1, "btn", {3}, screen.get(), {}, 30);
  CopyTo(0, 600, 300);
  // Fetched before the reset, since CopyAt goes through the mechanic. The copy can still be
  // examined afterwards because it remains a child of the host.
  rt::Item* copy = CopyAt(0);
  game.reset();
  // One attempt for each kind of handler: a press on the tray piece, a drag of the existing copy
  // and a click on the rotate button.
  CopyTo(0, 700, 300);
  DragTo(610, 310, 800, 500);
  ClickRotate();
  EXPECT_EQ(host->NumChildren(), 1);
  EXPECT_EQ(copy->X(), 600);
  EXPECT_EQ(copy->Rotation(), 0);
}

}  // namespace
