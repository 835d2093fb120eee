// Copy filling: copies pulled out of a tray of number tiles, snapping onto
// answer places by name, limits per tile, restart and the check.
#include "Velunto/Games/Drag_FillNumCopy.h"

#include <gtest/gtest.h>

#include <optional>

#include "Velunto/Common.h"
#include "Velunto/ItemValues.h"
#include "runtime/Log.h"
#include "tests/Velunto/Games/CopyFixture.h"

using Velunto::Games::Drag_FillNumCopy;

namespace {

// Tray tiles "btn0".."btn<n-1>" at (100 + 100 i, 600); areas "area0".. at
// (100 + 100 i, 100); "host" on top of both.
struct Drag_FillNumCopyTest : ::testing::Test, copy_fixture::Fixture {
  // The fixture holds the mechanic through a shared_ptr so that a test can drop it with reset()
  // while the clips stay on the screen.
  std::shared_ptr<Drag_FillNumCopy> game = std::make_shared<Drag_FillNumCopy>();
  // Null until Build runs. The pointer does not own the clip, which hangs in screen.
  rt::Clip* host = nullptr;

  // Call this before Init, which looks the clips up by name under screen. host is added last so
  // that copies lie above tiles and areas; a test that adds more tiles afterwards has to raise
  // host again.
  void Build(int tiles, int areaCount, const std::string& areaKind = "tile") {
    for (int i = 0; i < tiles; ++i) Add(screen.get(), "tile", "btn" + std::to_string(i), TrayX(i), 600);
    for (int i = 0; i < areaCount; ++i) Add(screen.get(), areaKind, "area" + std::to_string(i), AreaX(i), 100);
    host = AddEmpty(screen.get(), "host");
  }
  static double TrayX(int i) { return 100 + 100 * i; }
  static double AreaX(int i) { return 100 + 100 * i; }
  // Pulls a copy out of tile i and drops it at (x, y).
  void CopyTo(int tile, double x, double y) { DragTo(TrayX(tile) + 30, 630, x, y); }
  // Pulls a copy out of tile i onto area a.
  void CopyOnto(int tile, int area) { CopyTo(tile, AreaX(area) + 20, 120); }
  rt::Item* Area(int i) { return screen->Child("area" + std::to_string(i)); }
  rt::Item* Tray(int i) { return screen->Child("btn" + std::to_string(i)); }
  size_t Copies() const { return game->AddedBtns()->size(); }

  // The tests compare whole log contents, so lines left by an earlier test must go first.
  void SetUp() override { rt::Log::Clear(); }
};

TEST_F(Drag_FillNumCopyTest, InitLabelsTrayRecordsHomesEmptiesHostAndRestarts) {
  Build(3, 2);
  AddEmpty(host, "leftover");
  // After the two name prefixes come the number for each tile, the copies each tile may yield, and
  // the number expected on each area.
  game->Init("btn", "area", {10, 2, 7}, {1, 1, 1}, {1, 2}, screen.get());

  ASSERT_EQ(game->Btns().size(), 3u);
  ASSERT_EQ(game->Areas().size(), 2u);
  EXPECT_EQ(game->Areas()[1], Area(1));
  EXPECT_EQ(Text(Tray(0)), "10");
  EXPECT_EQ(Text(Tray(2)), "7");
  ASSERT_TRUE(Velunto::Vals(*Tray(1)).pos.has_value());
  EXPECT_EQ(Velunto::Vals(*Tray(1)).pos->x, TrayX(1));
  EXPECT_EQ(Velunto::Vals(*Tray(1)).pos->y, 600);
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_EQ(game->CrtBtn(), nullptr);
  EXPECT_TRUE(game->AddedBtns()->empty());
  // Exactly one line: Init finishes through a single restart, which is also what empties host of
  // "leftover".
  EXPECT_EQ(rt::Log::Lines(), std::vector<std::string>{"restart Drag_Free_Copy"});
}

TEST_F(Drag_FillNumCopyTest, PressPullsCopyThatFollowsPointerAndSnapsOntoArea) {
  Build(2, 2);
  Tray(1)->SetScale(1.5, 0.5);
  Tray(1)->SetRotation(30);
  game->Init("btn", "area", {4, 9}, {5, 5}, {9, -1}, screen.get());
  // Init's restart has just turned the tile back to 0, so the angle is set again. Without this
  // line the copy's rotation of 0 would prove nothing.
  Tray(1)->SetRotation(30);  // rotation is not passed to copies

  Press(TrayX(1) + 10, 610);
  ASSERT_EQ(host->NumChildren(), 1);
  rt::Item* copy = host->ChildAt(0);
  EXPECT_EQ(copy->Name(), "");
  EXPECT_EQ(Text(copy), "9");
  EXPECT_EQ(copy->ScaleX(), 1.5);
  EXPECT_EQ(copy->ScaleY(), 0.5);
  EXPECT_EQ(copy->Rotation(), 0);
  // Centre locked: the copy's origin is under the pointer and follows it.
  EXPECT_EQ(copy->X(), TrayX(1) + 10);
  EXPECT_EQ(copy->Y(), 610);
  // The pointer goes to (115, 112) and the copy's origin goes with it. There is no snapping during
  // the move; the jump to (100, 100) comes with the release.
  Move(AreaX(0) + 15, 112);
  EXPECT_EQ(copy->X(), AreaX(0) + 15);
  // The current copy is set on release, so it is still null here although a copy is being dragged.
  EXPECT_EQ(game->CrtBtn(), nullptr);
  // The tray tile itself never moves.
  EXPECT_EQ(Tray(1)->X(), TrayX(1));

  rt::Log::Clear();
  Release(AreaX(0) + 15, 112);
  EXPECT_EQ(copy->X(), AreaX(0));
  EXPECT_EQ(copy->Y(), 100);
  EXPECT_EQ(game->CrtBtn(), copy);
  // A snapping release logs the name of the area it hit, then "abc".
  EXPECT_EQ(rt::Log::Lines(), (std::vector<std::string>{"area0", "abc"}));
  ASSERT_EQ(Copies(), 1u);
  EXPECT_EQ((*game->AddedBtns())[0].get(), copy);
  // The expected list is {9, -1}: area 0 must show 9 and area 1 must stay empty.
  EXPECT_TRUE(game->Check());
}

TEST_F(Drag_FillNumCopyTest, CopiesCanBeMovedAgainWithTheirOffsetAndComeToTop) {
  Build(1, 2);
  game->Init("btn", "area", {3}, {3}, {3, 3}, screen.get());
  CopyOnto(0, 0);
  CopyTo(0, 700, 300);
  rt::Item* first = (*game->AddedBtns())[0].get();
  rt::Item* second = (*game->AddedBtns())[1].get();
  // A new copy goes one step below the top of host.
  EXPECT_EQ(host->ChildIndex(second), 0);
  EXPECT_EQ(host->ChildIndex(first), 1);

  Press(710, 320);  // 10, 20 inside the second copy
  EXPECT_EQ(host->ChildIndex(second), 1);
  // Pointer (210, 120) less the press offset (10, 20) gives (200, 100), which happens to be area
  // 1's own position, so this step shows the offset but not the snap.
  Move(AreaX(1) + 10, 120);
  EXPECT_EQ(second->X(), AreaX(1));  // offset kept
  EXPECT_EQ(second->Y(), 100);
  // Here the offset alone would leave the copy at (215, 105). Ending at (200, 100) shows that the
  // release snapped it.
  Release(AreaX(1) + 25, 125);
  EXPECT_EQ(second->X(), AreaX(1));
  EXPECT_EQ(second->Y(), 100);
  EXPECT_EQ(game->CrtBtn(), second);
  EXPECT_TRUE(game->Check());

  // A third copy passes under the copy last brought to the top.
  CopyTo(0, 900, 300);
  EXPECT_EQ(host->ChildIndex((*game->AddedBtns())[2].get()), 1);
  EXPECT_EQ(host->ChildIndex(second), 2);
}

// Tile 0 may yield three copies. The count goes up on the press, so the tile vanishes while the
// third copy is still held, and it goes back to zero on Restart.
TEST_F(Drag_FillNumCopyTest, LimitHidesTileWhileLastCopyIsDraggedUntilRestart) {
  Build(2, 1);
  game->Init("btn", "area", {1, 2}, {3, 1}, {1}, screen.get());
  for (int n = 1; n <= 2; ++n) {
    CopyTo(0, 300 + 100 * n, 300);
    EXPECT_TRUE(Tray(0)->Visible());
  }
  Press(TrayX(0) + 30, 630);
  EXPECT_FALSE(Tray(0)->Visible()) << "hidden at the third press, during its drag";
  Release(TrayX(0) + 30, 630);
  // Further presses reach nothing: no more copies.
  CopyTo(0, 800, 300);
  EXPECT_EQ(Copies(), 3u);
  // Moving a copy away does not give its count back.
  DragTo(410, 310, 1000, 500);
  CopyTo(0, 800, 300);
  EXPECT_EQ(Copies(), 3u);

  std::shared_ptr<const Drag_FillNumCopy::ItemList> before = game->AddedBtns();
  rt::Log::Clear();
  // Restart has to put a new list in place instead of clearing the old one, because callers may
  // still hold the list they fetched earlier.
  game->Restart();
  EXPECT_EQ(rt::Log::Lines(), std::vector<std::string>{"restart Drag_Free_Copy"});
  EXPECT_TRUE(Tray(0)->Visible());
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_TRUE(game->AddedBtns()->empty());
  EXPECT_EQ(before->size(), 3u) << "a list fetched before Restart keeps its copies";
  EXPECT_EQ(game->CrtBtn(), nullptr);
  // Three copies are possible again and the third hides the tile again, so Restart resets the
  // count as well as the visibility.
  for (int n = 1; n <= 3; ++n) CopyTo(0, 300 + 100 * n, 300);
  EXPECT_EQ(Copies(), 3u);
  EXPECT_FALSE(Tray(0)->Visible());
}

// Tile 2 has a number but no entry in the limits {1, 2}. It counts as having no copies to give,
// yet unlike a used-up tile it is not hidden.
TEST_F(Drag_FillNumCopyTest, TileWithoutLimitEntryNeverYieldsAndStaysShown) {
  Build(3, 1);
  game->Init("btn", "area", {1, 2, 3}, {1, 2}, {3}, screen.get());
  for (int n = 0; n < 3; ++n) CopyTo(2, 500, 300);
  EXPECT_EQ(Copies(), 0u);
  EXPECT_EQ(host->NumChildren(), 0);
  EXPECT_TRUE(Tray(2)->Visible());
  EXPECT_EQ(Text(Tray(2)), "3");
}

TEST_F(Drag_FillNumCopyTest, RestartPutsTrayTilesBackShownUnrotatedAtHome) {
  Build(1, 1);
  game->Init("btn", "area", {5}, {1}, {5}, screen.get());
  // With a limit of 1 this single copy hides the tile, so Restart has to show it again as well as
  // move it from (1, 2) back to (100, 600).
  CopyOnto(0, 0);
  Tray(0)->SetXY(1, 2);
  Tray(0)->SetRotation(40);
  game->Restart();
  EXPECT_EQ(Tray(0)->X(), TrayX(0));
  EXPECT_EQ(Tray(0)->Y(), 600);
  EXPECT_EQ(Tray(0)->Rotation(), 0);
  EXPECT_TRUE(Tray(0)->Visible());
}

TEST_F(Drag_FillNumCopyTest, SnapGoesByNameOnly) {
  // area3 lies beyond the expected list (one entry) but still catches copies;
  // a clip whose name merely contains the prefix does too, a case-different
  // name does not.
  Build(1, 4);
  Add(screen.get(), "tile", "myarea_x", 700, 400);
  Add(screen.get(), "tile", "Area9", 900, 400);
  // The two tiles just added lie above host; this brings back the order Build sets up.
  screen->SetChildIndex(host, screen->NumChildren() - 1);
  game->Init("btn", "area", {5}, {9}, {5}, screen.get());

  struct Case { double x, y, wantX, wantY; const char* what; };
  const Case cases[] = {
      {AreaX(3) + 40, 150, AreaX(3), 100, "area beyond the list"},
      {AreaX(0) + 40, 110, AreaX(0), 100, "judged area"},
      {715, 410, 700, 400, "name containing the prefix"},
      {915, 410, 915, 410, "case differs"},
      {600, 300, 600, 300, "over nothing"},
  };
  // Copies from earlier cases stay in place, so each case drops at a spot of its own: a release
  // over another copy would not snap.
  for (const Case& c : cases) {
    CopyTo(0, c.x, c.y);
    rt::Item* copy = game->CrtBtn();
    ASSERT_NE(copy, nullptr) << c.what;
    EXPECT_EQ(copy->X(), c.wantX) << c.what;
    EXPECT_EQ(copy->Y(), c.wantY) << c.what;
  }
}

TEST_F(Drag_FillNumCopyTest, ReleaseOverAnotherCopyDoesNotSnapEvenOnAnArea) {
  Build(2, 1);
  game->Init("btn", "area", {1, 2}, {2, 2}, {1}, screen.get());
  CopyOnto(0, 0);
  rt::Item* onArea = game->CrtBtn();
  // The second copy is made below the first; pressing it brings it to the
  // top, so the release over the first copy reaches it.
  CopyTo(1, 600, 300);
  rt::Item* second = game->CrtBtn();
  rt::Log::Clear();
  // The press is 5, 5 inside the copy at (600, 300), so a release at (125, 125) leaves it at (120,
  // 120). A snap would have put it at (100, 100).
  DragTo(605, 305, AreaX(0) + 25, 125);
  EXPECT_EQ(game->CrtBtn(), second);
  EXPECT_EQ(second->X(), AreaX(0) + 20);
  EXPECT_EQ(second->Y(), 120);
  EXPECT_EQ(onArea->X(), AreaX(0));
  EXPECT_TRUE(rt::Log::Lines().empty());
}

TEST_F(Drag_FillNumCopyTest, LaterMadeCopyCountsWhateverTheDrawingOrder) {
  Build(2, 1);
  game->Init("btn", "area", {1, 2}, {2, 2}, {2}, screen.get());
  CopyOnto(0, 0);
  rt::Item* first = game->CrtBtn();
  // The release point (90, 90) is outside the area, so nothing snaps, but the copy's box still
  // covers the area's position (100, 100), and that is what Check looks for.
  CopyTo(1, AreaX(0) - 10, 90);  // loose, covering the area's position
  rt::Item* second = game->CrtBtn();
  EXPECT_EQ(second->X(), AreaX(0) - 10);
  EXPECT_TRUE(game->Check());
  // Bring the first copy to the top (pressed where only it lies).
  DragTo(AreaX(0) + 55, 155, AreaX(0) + 55, 155);
  EXPECT_GT(host->ChildIndex(first), host->ChildIndex(second));
  // The first copy is now drawn on top, yet the area still reads 2. Check follows the order in
  // which copies were made, not the child order.
  EXPECT_TRUE(game->Check());
  EXPECT_EQ(Text(Area(0)), "2");
}

// Each case starts from Restart; drops are (tile, x, y).
TEST_F(Drag_FillNumCopyTest, CheckReadsAreasAndComparesInOrder) {
  Build(3, 3);
  Add(screen.get(), "big", "btn3", 900, 450);
  screen->SetChildIndex(host, screen->NumChildren() - 1);
  game->Init("btn", "area", {1, 2, 3, 4}, {5, 5, 5, 5}, {1, 2, -1}, screen.get());
  struct Drop { int tile; double x, y; };
  auto on = [](int tile, int area) { return Drop{tile, AreaX(area) + 20, 120}; };
  struct Case {
    const char* what;
    std::vector<Drop> drops;
    std::optional<std::vector<int>> expected;  // none: the list given to Init
    bool result;
    std::vector<std::string> wrongLines;
    std::vector<std::string> texts;  // of the areas after the check
  };
  // A "wrong" line holds the text read, a space and the number expected, so an empty area gives
  // "wrong 1". Judging stops at the first failure, but the texts of all areas are still written:
  // with 2 and 1 swapped there is one line, "wrong2 1", and both texts appear. A filled area that
  // must stay empty, or an area without an expected entry, fails without such a line.
  const std::vector<Case> cases = {
      {"no copies, all must stay empty", {}, std::vector<int>{-1, -1, -1}, true, {}, {"", "", ""}},
      {"no copies, numbers expected", {}, std::nullopt, false, {"wrong 1"}, {"", "", ""}},
      {"right", {on(0, 0), on(1, 1)}, std::nullopt, true, {}, {"1", "2", ""}},
      {"extra loose copy", {on(0, 0), on(1, 1), {2, 700, 300}}, std::nullopt, true, {}, {"1", "2", ""}},
      {"wrong number", {on(0, 0), on(0, 1)}, std::nullopt, false, {"wrong1 2"}, {"1", "1", ""}},
      {"area that must stay empty is filled", {on(0, 0), on(1, 1), on(2, 2)}, std::nullopt, false, {},
       {"1", "2", "3"}},
      {"first failing area ends the check", {on(1, 0), on(0, 1)}, std::nullopt, false, {"wrong2 1"},
       {"2", "1", ""}},
      {"expected list shorter than the areas", {on(0, 0), on(1, 1)}, std::vector<int>{1, 2}, false, {},
       {"1", "2", ""}},
      {"loose copy covering the position counts", {{0, AreaX(0) - 10, 95}, on(1, 1)}, std::nullopt, true, {},
       {"1", "2", ""}},
      {"one large copy counts for two areas", {{3, AreaX(0) - 5, 95}}, std::vector<int>{4, 4, -1}, true, {},
       {"4", "4", ""}},
      {"another expected list", {on(2, 0), on(2, 1), on(2, 2)}, std::vector<int>{3, 3, 3}, true, {},
       {"3", "3", "3"}},
  };
  for (const Case& c : cases) {
    // All cases share one mechanic, so copies and counts must be reset. Area texts survive this
    // and are overwritten by the next check.
    game->Restart();
    for (const Drop& d : c.drops) {
      // Tile 3 is the large one at (900, 450) and is pressed 50 inside its corner; the others are
      // pressed 30 inside.
      double tx = d.tile == 3 ? 950 : TrayX(d.tile) + 30, ty = d.tile == 3 ? 500 : 630;
      DragTo(tx, ty, d.x, d.y);
    }
    // Guards the case itself: a press that missed its tile would otherwise look like an empty
    // area.
    ASSERT_EQ(Copies(), c.drops.size()) << c.what;
    rt::Log::Clear();
    bool got = c.expected ? game->Check(*c.expected) : game->Check();
    EXPECT_EQ(got, c.result) << c.what;
    std::vector<std::string> wrong;
    for (const auto& l : rt::Log::Lines())
      if (l.rfind("wrong", 0) == 0) wrong.push_back(l);
    EXPECT_EQ(wrong, c.wrongLines) << c.what;
    for (int a = 0; a < 3; ++a) EXPECT_EQ(Text(Area(a)), c.texts[a]) << c.what << ", area " << a;
  }
}

TEST_F(Drag_FillNumCopyTest, AreaTextsStayAfterRestartUntilNextCheck) {
  Build(1, 2);
  game->Init("btn", "area", {8}, {2}, {8, -1}, screen.get());
  CopyOnto(0, 0);
  EXPECT_TRUE(game->Check());
  game->Restart();
  EXPECT_EQ(Text(Area(0)), "8");
  // The list is the same one that passed before the restart. It fails now because area 0 is read
  // afresh and has no copy, which also clears its text.
  EXPECT_FALSE(game->Check(std::vector<int>{8, -1}));
  EXPECT_EQ(Text(Area(0)), "");
}

// Check goes through the areas, so without areas nothing can fail. A surplus entry such as {5}
// does not count against the result, whereas a list shorter than the areas does.
TEST_F(Drag_FillNumCopyTest, WithoutAreasCheckIsAlwaysTrue) {
  Build(2, 0);
  game->Init("btn", "area", {1, 2}, {2, 4}, {}, screen.get());
  EXPECT_TRUE(game->Areas().empty());
  CopyTo(1, 500, 300);
  CopyTo(0, 700, 300);
  EXPECT_EQ(Copies(), 2u);
  EXPECT_TRUE(game->Check());
  EXPECT_TRUE(game->Check(std::vector<int>{5}));
}

TEST_F(Drag_FillNumCopyTest, HandlersOutlivingTheMechanicDoNothing) {
  Build(1, 1);
  game->Init("btn", "area", {1}, {3}, {1}, screen.get());
  CopyTo(0, 500, 300);
  rt::Item* copy = host->ChildAt(0);
  // This drops the last owner while the handlers on the tile and the copy remain. The copy pointer
  // stays valid because host holds the copy.
  game.reset();
  CopyTo(0, 600, 300);
  EXPECT_EQ(host->NumChildren(), 1);
  // Both handlers are tried: the tile above yields no second copy, and this drag, which would have
  // snapped to (100, 100), leaves the old copy at 500.
  DragTo(510, 310, AreaX(0) + 20, 120);
  EXPECT_EQ(copy->X(), 500);
}

}  // namespace
