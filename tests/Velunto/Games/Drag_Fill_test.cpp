// Slot filling: drag and snap by the piece's registration point, the position
// check per area, the check with sets of acceptable pieces, restart.
#include "Velunto/Games/Drag_Fill.h"
#include "Velunto/Games/Drag_Fill2.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

using Velunto::Games::Drag_Fill;
using Velunto::Games::Drag_Fill2;

namespace {

// A clip at (x, y) showing a filled rect of w x h whose top-left corner lies
// at (left, top) of the clip's own space.
rt::Clip* AddBox(rt::Clip& parent, const std::string& name, double x, double y, double w, double h,
                 double left, double top) {
  auto clip = rt::Make<rt::Clip>();
  clip->SetName(name);
  auto shape = rt::Make<rt::Shape>();
  shape->Gfx().BeginFill(0x3366CC);
  shape->Gfx().DrawRect(left, top, w, h);
  shape->Gfx().EndFill();
  clip->AddChild(shape);
  clip->SetXY(x, y);
  parent.AddChild(clip);
  return clip.get();
}

// Drawn around its registration point.
rt::Clip* AddCentred(rt::Clip& parent, const std::string& name, double x, double y, double w, double h) {
  return AddBox(parent, name, x, y, w, h, -w / 2, -h / 2);
}

struct SlotScreen : ::testing::Test {
  rt::KindData kind;  // timeline of a test clip; outlives the stage and its tree
  rt::Stage stage{1280, 720, 24};
  std::shared_ptr<rt::Clip> screen = rt::Make<rt::Clip>();
  void SetUp() override { stage.Root().AddChild(screen); }

  // Press at (fx, fy), move to (tx, ty) and release there.
  void Drag(double fx, double fy, double tx, double ty) {
    stage.PointerDown(fx, fy);
    stage.PointerMove((fx + tx) / 2, (fy + ty) / 2);
    stage.PointerMove(tx, ty);
    stage.PointerUp(tx, ty);
    stage.Tick(1000.0 / 24);
  }
  // Positions as pairs, which the test framework prints readably.
  using XY = std::pair<double, double>;
  static XY At(const rt::Item* item) { return {item->X(), item->Y()}; }
  static XY At(const std::optional<rt::Point>& p) { return p ? XY{p->x, p->y} : XY{-1e9, -1e9}; }
};

struct Drag_FillTest : SlotScreen {
  // area0 spans x 250-350, area1 300-400 (they overlap), area2 far right.
  void Areas() {
    AddCentred(*screen, "area0", 300, 400, 100, 100);
    AddCentred(*screen, "area1", 350, 400, 100, 100);
    AddCentred(*screen, "area2", 900, 400, 100, 100);
  }
};

TEST_F(Drag_FillTest, ReleaseSnapsToFirstAreaContainingThePiecePosition) {
  struct Case {
    const char* what;
    double tx, ty;  // pointer at release; the piece keeps its press offset (-10, -5)
    XY expected;
  } cases[] = {
      {"inside area0 and area1: the lower index wins", 330, 405, {300, 400}},
      {"inside area1 only", 390, 405, {350, 400}},
      {"inside area2", 870, 365, {900, 400}},
      {"outside every area: stays where dropped", 610, 605, {600, 600}},
      {"pointer inside area0 but piece position not", 255, 352, {245, 347}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen->RemoveChildren();
    Areas();
    rt::Clip* btn = AddCentred(*screen, "btn0", 100, 100, 40, 40);
    AddCentred(*screen, "btn1", 100, 200, 40, 40);
    AddCentred(*screen, "btn2", 100, 300, 40, 40);
    auto fill = std::make_shared<Drag_Fill>();
    fill->Init("btn", "area", {0, 1, 2}, screen.get());
    ASSERT_EQ(fill->Btns().size(), 3u);
    EXPECT_EQ(fill->Btns()[0], btn);

    Drag(110, 105, c.tx, c.ty);
    EXPECT_EQ(At(btn), c.expected);
  }
}

TEST_F(Drag_FillTest, RegistrationPointDecidesNotTheOutline) {
  Areas();
  // btn0's outline lies 150-250 px to the left of its registration point;
  // btn1's outline covers area2 entirely while its registration point lies
  // below it.
  rt::Clip* offside = AddBox(*screen, "btn0", 500, 100, 100, 40, -250, -20);
  rt::Clip* cover = AddBox(*screen, "btn1", 500, 600, 300, 300, -150, -310);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {-1, -1, 0}, screen.get(), 2);

  // Grab btn0 by its outline (x 250-350) and carry the registration point to
  // (880, 420) inside area2 while the outline stays to the left of area2.
  Drag(300, 100, 300 + 380, 100 + 320);
  EXPECT_EQ(At(offside), (XY{900, 400}));

  // Carry btn1 so its outline covers area0 and area1 while its registration
  // point (x, y + 310 below the outline's top) stays outside.
  Drag(500, 400, 340, 300);
  EXPECT_EQ(At(cover), (XY{340, 500}));
}

TEST_F(Drag_FillTest, PressAndReleaseWithoutMoving) {
  Areas();
  rt::Clip* inside = AddCentred(*screen, "btn0", 910, 390, 40, 40);  // within area2's box
  rt::Clip* outside = AddCentred(*screen, "btn1", 100, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {-1, -1, 0}, screen.get(), 2);

  Drag(912, 392, 912, 392);
  EXPECT_EQ(At(inside), (XY{900, 400}));
  Drag(100, 100, 100, 100);
  EXPECT_EQ(At(outside), (XY{100, 100}));
}

TEST_F(Drag_FillTest, CheckComparesNamedPiecesWithTheirAreasExactly) {
  // Four areas in a row, five pieces.
  for (int i = 0; i < 4; ++i) AddCentred(*screen, "area" + std::to_string(i), 200 + 200 * i, 500, 120, 120);
  for (int i = 0; i < 5; ++i) AddCentred(*screen, "btn" + std::to_string(i), 100 + 150 * i, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {0, 1, 2, 3}, screen.get(), 5);
  ASSERT_EQ(fill->Btns().size(), 5u);
  auto place = [&](int piece, int area) {
    rt::Item* btn = fill->Btns()[piece];
    Drag(btn->X(), btn->Y(), 200 + 200 * area + 7, 500 - 9);
  };

  EXPECT_FALSE(fill->Check());
  EXPECT_TRUE(fill->Check({-1, -1, -1, -1}));
  for (int i = 0; i < 4; ++i) place(i, i);
  EXPECT_TRUE(fill->Check());
  place(4, 0);  // an unnamed piece on area 0 as well
  EXPECT_TRUE(fill->Check());
  EXPECT_FALSE(fill->Check({4, 1, 2, 0}));  // piece 0 is not on area 3
  EXPECT_TRUE(fill->Check({4, 1, 2, -1}));

  // Areas 2 and 3 unjudged: neither what lies on them nor that they are empty.
  place(2, 1);
  place(3, 1);
  EXPECT_FALSE(fill->Check());
  EXPECT_TRUE(fill->Check({0, 1, -1, -1}));
  EXPECT_TRUE(fill->Check({0, 2, -1, -1}));

  // Off by a fraction is not on the area.
  fill->Btns()[0]->SetX(200.5);
  EXPECT_FALSE(fill->Check({0, -1, -1, -1}));

  // An answer array missing entries, or naming a piece that does not exist,
  // never passes.
  EXPECT_FALSE(fill->Check({-1, 1}));
  EXPECT_FALSE(fill->Check({-1, 7, -1, -1}));
}

TEST_F(Drag_FillTest, LayoutPlacementCountsBeforeAnyTouch) {
  Areas();
  AddCentred(*screen, "btn0", 300, 400, 40, 40);
  AddCentred(*screen, "btn1", 100, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {0, -1, -1}, screen.get(), 2);
  EXPECT_TRUE(fill->Check());
  EXPECT_FALSE(fill->Check({1, -1, -1}));
}

TEST_F(Drag_FillTest, RestartRestoresPositionsOnly) {
  Areas();
  kind.frames = 3;
  rt::Clip* a = AddCentred(*screen, "btn0", 100, 100, 40, 40);
  rt::Clip* b = AddCentred(*screen, "btn1", 100, 200, 40, 40);
  a->SetTimeline(&kind);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {0, 1}, screen.get());
  EXPECT_EQ(At(Velunto::Vals(*a).pos), (XY{100, 100}));
  EXPECT_EQ(At(Velunto::Vals(*b).pos), (XY{100, 200}));

  Drag(100, 100, 600, 650);  // outside every area
  Drag(100, 200, 320, 400);  // onto area0
  EXPECT_TRUE(fill->Check({1, -1, -1}));
  a->GotoAndStop(3);
  a->SetRotation(30);
  screen->SetChildIndex(a, screen->NumChildren() - 1);

  fill->Restart();
  EXPECT_EQ(At(a), (XY{100, 100}));
  EXPECT_EQ(At(b), (XY{100, 200}));
  EXPECT_EQ(a->CurrentFrame(), 3);
  EXPECT_DOUBLE_EQ(a->Rotation(), 30);
  EXPECT_EQ(screen->ChildIndex(a), screen->NumChildren() - 1);
  EXPECT_FALSE(fill->Check({1, -1, -1}));

  // The pieces can be dragged again after a restart.
  Drag(100, 200, 320, 400);
  EXPECT_TRUE(fill->Check({1, -1, -1}));
}

TEST_F(Drag_FillTest, PressingDoesNotChangeChildOrder) {
  Areas();
  rt::Clip* a = AddCentred(*screen, "btn0", 100, 100, 40, 40);
  AddCentred(*screen, "btn1", 200, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {0, 1}, screen.get());
  int before = screen->ChildIndex(a);
  stage.PointerDown(100, 100);
  stage.PointerMove(150, 150);
  EXPECT_EQ(At(a), (XY{150, 150}));
  EXPECT_EQ(screen->ChildIndex(a), before);
  stage.PointerUp(150, 150);
}

TEST_F(Drag_FillTest, HandlersOfADiscardedMechanicDoNothing) {
  Areas();
  rt::Clip* a = AddCentred(*screen, "btn0", 100, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill>();
  fill->Init("btn", "area", {0}, screen.get(), 1);
  fill.reset();
  Drag(100, 100, 300, 400);
  EXPECT_EQ(At(a), (XY{100, 100}));

  // Discarded in the middle of a drag: the release does nothing either.
  auto again = std::make_shared<Drag_Fill>();
  again->Init("btn", "area", {0}, screen.get(), 1);
  stage.PointerDown(100, 100);
  stage.PointerMove(310, 390);
  again.reset();
  stage.PointerUp(310, 390);
  EXPECT_EQ(At(a), (XY{310, 390}));
}

struct Drag_Fill2Test : SlotScreen {};

TEST_F(Drag_Fill2Test, OnePieceThreeAreas) {
  AddCentred(*screen, "area0", 300, 400, 100, 100);
  AddCentred(*screen, "area1", 600, 400, 100, 100);
  AddCentred(*screen, "area2", 900, 400, 100, 100);
  rt::Clip* piece = AddCentred(*screen, "btn0", 100, 100, 40, 40);
  AddCentred(*screen, "btn1", 100, 200, 40, 40);  // beyond the count: never found
  auto fill = std::make_shared<Drag_Fill2>();
  fill->Init("btn", "area", {0, 0, 0}, screen.get(), 1);
  ASSERT_EQ(fill->Btns().size(), 1u);
  ASSERT_EQ(fill->Areas().size(), 3u);
  EXPECT_EQ(fill->Areas()[2], screen->Child("area2"));

  const std::vector<std::vector<int>> sets = {{0}, {}, {}};
  EXPECT_FALSE(fill->Check2(sets));
  Drag(100, 100, 620, 380);
  EXPECT_EQ(At(piece), (XY{600, 400}));
  EXPECT_FALSE(fill->Check2(sets));
  Drag(600, 400, 880, 420);
  EXPECT_EQ(At(piece), (XY{900, 400}));
  EXPECT_FALSE(fill->Check2(sets));
  Drag(900, 400, 310, 410);
  EXPECT_TRUE(fill->Check2(sets));

  // The inherited check on the stored answer: the one piece cannot lie on
  // all three areas.
  EXPECT_FALSE(fill->Check());
  EXPECT_TRUE(fill->Check({0, -1, -1}));

  // The dragging of btn1 was never attached.
  rt::Item* other = screen->Child("btn1");
  Drag(100, 200, 600, 400);
  EXPECT_EQ(At(other), (XY{100, 200}));
}

TEST_F(Drag_Fill2Test, SetsOfInterchangeablePieces) {
  for (int i = 0; i < 3; ++i) AddCentred(*screen, "area" + std::to_string(i), 300 + 250 * i, 500, 100, 100);
  for (int i = 0; i < 4; ++i) AddCentred(*screen, "btn" + std::to_string(i), 100 + 100 * i, 100, 40, 40);
  auto fill = std::make_shared<Drag_Fill2>();
  fill->Init("btn", "area", {1, 2, 3}, screen.get(), 4);
  auto place = [&](int piece, int area) {
    rt::Item* btn = fill->Btns()[piece];
    Drag(btn->X(), btn->Y(), 300 + 250 * area, 500);
  };
  const std::vector<std::vector<int>> anyOf = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};

  place(3, 0);
  place(1, 1);
  place(2, 2);
  EXPECT_TRUE(fill->Check2(anyOf));
  EXPECT_FALSE(fill->Check());  // piece 1 is not on area 0
  EXPECT_TRUE(fill->Check2({{3}, {}, {2, 0}}));
  EXPECT_FALSE(fill->Check2({{3}, {0}, {2}}));

  // One piece cannot serve two areas at different positions.
  place(1, 0);
  EXPECT_FALSE(fill->Check2(anyOf));
  EXPECT_TRUE(fill->Check2({{1, 3}, {}, {2}}));

  // Too few sets, or only indices of pieces that do not exist.
  EXPECT_FALSE(fill->Check2({{1}}));
  EXPECT_FALSE(fill->Check2({{9}, {}, {}}));
  EXPECT_TRUE(fill->Check2({{}, {}, {}}));
}

TEST_F(Drag_Fill2Test, Check2WithoutSetsFailsOnPlainIndices) {
  AddCentred(*screen, "area0", 300, 400, 100, 100);
  AddCentred(*screen, "btn0", 300, 400, 40, 40);
  auto fill = std::make_shared<Drag_Fill2>();
  fill->Init("btn", "area", {0}, screen.get());
  EXPECT_TRUE(fill->Check());
  EXPECT_FALSE(fill->Check2());
  EXPECT_TRUE(fill->Check2({{0}}));

  auto empty = std::make_shared<Drag_Fill2>();
  empty->Init("btn", "area", {}, screen.get());
  EXPECT_TRUE(empty->Check2());
}

}  // namespace
