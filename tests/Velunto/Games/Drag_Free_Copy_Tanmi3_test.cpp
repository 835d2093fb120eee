// The building screens' form of free building: the inner copying, the menu
// button that opens and closes the tray, and scrolling the tray by dragging
// its background.
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"

#include <gtest/gtest.h>

#include "Velunto/ItemValues.h"
#include "runtime/Log.h"
#include "tests/Velunto/Games/CopyFixture.h"

using Velunto::Games::Drag_Free_Copy_Tanmi3;

namespace {

// The copying is done by an inner mechanic reached through Game(), so copies are counted there and
// not on the outer object.
struct Drag_Free_Copy_Tanmi3Test : ::testing::Test, copy_fixture::BuildingScreen {
  std::shared_ptr<Drag_Free_Copy_Tanmi3> game = std::make_shared<Drag_Free_Copy_Tanmi3>();
  void SetUp() override { rt::Log::Clear(); }
  size_t Copies() const { return game->Game()->AddedBtns()->size(); }
};

TEST_F(Drag_Free_Copy_Tanmi3Test, StartsClosedAndMenuButtonTogglesTrayAndMenu) {
  BuildScreen(2, false);
  game->InitGame(2, "btn", {4, 4}, screen.get(), {5, 1}, 45, {"0"}, true);
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(menu->Visible());
  // The inner InitGame logs this line once by itself; the second line shows that the inner
  // mechanic is restarted once more during the outer InitGame.
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"restart Drag_Free_Copy", "restart Drag_Free_Copy"}));
  // The arguments reach the inner mechanic.
  EXPECT_EQ(Text(Piece(0)), "0");
  EXPECT_EQ(Velunto::Vals(*Piece(0)).scaleValue, 5);

  // The tray starts closed and its pieces cannot be pressed, so tests that copy or scroll open it
  // first.
  ClickMenu();
  EXPECT_TRUE(panel->Visible());
  EXPECT_TRUE(menu->Visible());
  // The release at x 700 is beyond the tray, so it lands on the copy and makes it current. The
  // check after the rotate click dereferences CrtBtn and depends on this.
  CopyTo(1, 700, 300);
  ASSERT_EQ(Copies(), 1u);
  ClickRotate();
  EXPECT_EQ(game->Game()->CrtBtn()->Rotation(), 45);
  ClickMenu();
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(menu->Visible());
  EXPECT_EQ(host->NumChildren(), 1) << "copies stay when the tray closes";
  ClickMenu();
  EXPECT_TRUE(panel->Visible());
}

TEST_F(Drag_Free_Copy_Tanmi3Test, RestartRemovesCopiesAndClosesTrayButKeepsItsScroll) {
  BuildScreen(2, false);
  // Limit 1, so that the first copy hides piece 0 and Restart has a hidden piece to bring back.
  game->InitGame(2, "btn", {1, 1}, screen.get());
  ClickMenu();
  CopyTo(0, 700, 300);
  EXPECT_FALSE(Piece(0)->Visible());
  // The press is on the background below the pieces; a press on a piece would make a copy instead
  // of scrolling.
  DragTo(250, 500, 250, 400);  // scroll up by 100
  EXPECT_EQ(panel->Y(), -100);
  game->Restart();
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_TRUE(Piece(0)->Visible());
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(menu->Visible());
  EXPECT_EQ(panel->Y(), -100);
}

// One press on the background, one move, one release, on a fresh screen.
TEST_F(Drag_Free_Copy_Tanmi3Test, ScrollingStaysWithinTheWindowRange) {
  struct Case {
    const char* what;
    double trayH, coverH;
    double pressX, pressY, moveX, moveY;
    double wantX, wantY;
  };
  // Upward scrolling ends where the bottom edges meet, at coverH - trayH: 600 - 900 = -300, so a
  // drag of -450 stops there. The taller tray goes no lower than 0. For the shorter tray the same
  // formula gives 600 - 400 = 200 as the start of the range, so even a move of no distance takes
  // it from 0 to 200; its other end is 400. Sideways the range is 0 to 1: +200 gives 1 and -190
  // gives 0.
  const Case cases[] = {
      {"taller tray, inside the range", 900, 600, 250, 300, 250, 100, 0, -200},
      {"taller tray, bottom edges level", 900, 600, 250, 500, 250, 50, 0, -300},
      {"taller tray, top edges level", 900, 600, 250, 300, 250, 700, 0, 0},
      {"at most one unit to the right", 900, 600, 50, 300, 250, 300, 1, 0},
      {"never to the left", 900, 600, 250, 300, 60, 300, 0, 0},
      {"shorter tray jumps into its range", 400, 600, 250, 100, 250, 100, 0, 200},
      {"shorter tray, lower end", 400, 600, 250, 100, 250, 700, 0, 400},
  };
  for (const Case& c : cases) {
    copy_fixture::BuildingScreen s;
    s.BuildScreen(0, false, c.trayH, c.coverH);
    auto g = std::make_shared<Drag_Free_Copy_Tanmi3>();
    // No pieces are set up, so each press lands on the background.
    g->InitGame(0, "btn", {}, s.screen.get());
    s.ClickMenu();
    s.Press(c.pressX, c.pressY);
    s.Move(c.moveX, c.moveY);
    EXPECT_EQ(s.panel->X(), c.wantX) << c.what;
    EXPECT_EQ(s.panel->Y(), c.wantY) << c.what;
    s.Release(c.moveX, c.moveY);
    // A scroll still running would show in the first case, where 30 px more would take the tray
    // from -200 to -230.
    s.Move(c.moveX, c.moveY - 30);
    EXPECT_EQ(s.panel->Y(), c.wantY) << c.what << ": the release ended the scroll";
  }
}

TEST_F(Drag_Free_Copy_Tanmi3Test, PointerLeavingBackgroundStopsScrolling) {
  BuildScreen(0, false);
  game->InitGame(0, "btn", {}, screen.get());
  ClickMenu();
  Press(250, 300);
  Move(250, 200);
  EXPECT_EQ(panel->Y(), -100);
  // This move still counts: x would shift by 150 and is held at 1. Scrolling ends with it, so the
  // next move neither takes y to -200 nor brings x back to 0.
  Move(400, 200);  // off the background (the tray moves at most one unit right)
  Move(250, 100);
  EXPECT_EQ(panel->Y(), -100);
  EXPECT_EQ(panel->X(), 1);
}

// The tray lies above the host, so its background receives the release. Unlike a release on a tray
// piece, this does end the copy's drag, but the copy does not become current.
TEST_F(Drag_Free_Copy_Tanmi3Test, FreshCopyReleasedOverTrayBackgroundStaysUnderTheTray) {
  BuildScreen(2, false);
  game->InitGame(2, "btn", {3, 3}, screen.get());
  ClickMenu();
  CopyTo(0, 250, 400);  // over the background, away from the pieces
  ASSERT_EQ(Copies(), 1u);
  rt::Item* copy = host->ChildAt(0);
  Move(700, 300);
  EXPECT_EQ(copy->X(), 250);
  EXPECT_EQ(copy->Y(), 400);
  EXPECT_EQ(game->Game()->CrtBtn(), nullptr);
  EXPECT_EQ(panel->Y(), 0) << "a release does not scroll";
}

TEST_F(Drag_Free_Copy_Tanmi3Test, WithoutMenuButtonTheTrayStaysClosed) {
  // The last argument leaves out the menu button. InitGame must cope with that and still close the
  // tray.
  BuildScreen(1, false, 900, 600, false);
  game->InitGame(1, "btn", {3}, screen.get());
  EXPECT_FALSE(panel->Visible());
  // This is where piece 0 lies, but in a hidden tray it gets no press.
  Press(130, 80);
  Release(130, 80);
  EXPECT_EQ(Copies(), 0u);
}

TEST_F(Drag_Free_Copy_Tanmi3Test, HandlersOutlivingTheMechanicDoNothing) {
  BuildScreen(1, false);
  game->InitGame(1, "btn", {3}, screen.get());
  ClickMenu();
  game.reset();
  // A live handler would close the tray here. As it stays open, the drag and the copy attempt
  // below really reach the background and the piece.
  ClickMenu();
  EXPECT_TRUE(panel->Visible());
  DragTo(250, 500, 250, 400);
  EXPECT_EQ(panel->Y(), 0);
  CopyTo(0, 700, 300);
  EXPECT_EQ(host->NumChildren(), 0);
}

}  // namespace
