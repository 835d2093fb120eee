#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include "TestItems.h"

using namespace rt;
using rt::testing::AddButton;
using rt::testing::Box;

namespace {

struct StageTest : ::testing::Test {
  Stage stage{800, 600, 24};
  Clip& root = stage.Root();
  std::vector<std::string> seen;

  void Record(Item& item, const std::string& type) {
    item.On(type, [this, &item, type](Event& e) {
      seen.push_back(type + ":" + item.Name() + "<" + e.Target()->Name());
    });
  }
  void ClickAt(double x, double y) {
    stage.PointerDown(x, y);
    stage.PointerUp(x, y);
  }
};

TEST_F(StageTest, EventsBubbleFromTargetThroughAncestorsToRoot) {
  Clip* screen = AddButton(root, "screen", 0, 0, 10, 10);
  Clip* btn = AddButton(*screen, "btn", 100, 100);
  Record(*btn, ev::Click);
  Record(*screen, ev::Click);
  Record(root, ev::Click);
  ClickAt(150, 150);
  EXPECT_EQ(seen, (std::vector<std::string>{"click:btn<btn", "click:screen<btn", "click:root<btn"}));

  // A custom bubbling event, stopped half way.
  seen.clear();
  Record(*screen, "LoadMovie");
  Record(root, "LoadMovie");
  screen->On("LoadMovie", [](Event& e) { e.StopPropagation(); });
  btn->Dispatch("LoadMovie", true);
  EXPECT_EQ(seen, (std::vector<std::string>{"LoadMovie:screen<btn"}));

  // Not bubbling: only the target.
  seen.clear();
  Record(*btn, "plain");
  Record(root, "plain");
  btn->Dispatch("plain", false);
  EXPECT_EQ(seen, (std::vector<std::string>{"plain:btn<btn"}));
}

TEST_F(StageTest, ClickNeedsPressAndReleaseOverTheSameItem) {
  Clip* a = AddButton(root, "a", 0, 0);
  Clip* b = AddButton(root, "b", 200, 0);
  Record(*a, ev::Click);
  Record(*b, ev::Click);
  Record(*a, ev::Press);
  Record(*b, ev::Release);
  stage.PointerDown(50, 50);
  stage.PointerMove(250, 50);
  stage.PointerUp(250, 50);
  EXPECT_EQ(seen, (std::vector<std::string>{"press:a<a", "release:b<b"}));
  seen.clear();
  ClickAt(250, 50);
  EXPECT_EQ(seen, (std::vector<std::string>{"release:b<b", "click:b<b"}));
}

TEST_F(StageTest, InputFlagsAndPassThroughItems) {
  Clip* under = AddButton(root, "under", 0, 0);
  Clip* over = AddButton(root, "over", 0, 0);
  struct Case {
    const char* what;
    bool overEnabled, overChildren, boxEnabled;
    const char* target;
  } cases[] = {
      {"topmost takes the pointer", true, true, true, "over"},
      {"clip off, children on: hit goes to parent, which is the root", false, true, true, "root"},
      {"clip and children off: transparent", false, false, true, "under"},
      {"painted child lets pointer through", true, true, false, "under"},
      {"children off but clip on: the clip is the target", true, false, true, "over"},
  };
  for (const Case& c : cases) {
    over->SetMouseEnabled(c.overEnabled);
    over->SetMouseChildren(c.overChildren);
    over->ChildAt(0)->SetMouseEnabled(c.boxEnabled);
    EXPECT_EQ(stage.TargetAt(50, 50)->Name(), c.target) << c.what;
  }
  // Nested: a clip whose children are off is the target even for a hit on a grandchild.
  over->SetMouseEnabled(true);
  over->SetMouseChildren(false);
  over->ChildAt(0)->SetMouseEnabled(true);
  Clip* inner = AddButton(*over, "inner", 10, 10, 20, 20);
  EXPECT_EQ(stage.TargetAt(15, 15), over);
  over->SetMouseChildren(true);
  EXPECT_EQ(stage.TargetAt(15, 15), inner);
  // Hidden items are never targets.
  over->SetVisible(false);
  EXPECT_EQ(stage.TargetAt(15, 15), under);
}

TEST_F(StageTest, DragKeepsOffsetOrLocksCentreAndStaysInBounds) {
  Clip* piece = AddButton(root, "piece", 100, 100);
  stage.PointerDown(130, 140);
  piece->StartDrag(false);
  stage.PointerMove(230, 160);
  EXPECT_EQ(piece->X(), 200);
  EXPECT_EQ(piece->Y(), 120);
  piece->StopDrag();
  stage.PointerMove(400, 400);
  EXPECT_EQ(piece->X(), 200) << "a stopped drag no longer follows";

  piece->StartDrag(true);
  EXPECT_EQ(piece->X(), 400) << "locked centre jumps under the pointer at once";
  EXPECT_EQ(piece->Y(), 400);
  stage.PointerMove(410, 420);
  EXPECT_EQ(piece->X(), 410);
  EXPECT_EQ(piece->Y(), 420);

  // Bounds (a negative height is allowed and means the same span).
  piece->StartDrag(true, Rect{0, 300, 100, -200});
  stage.PointerMove(500, 50);
  EXPECT_EQ(piece->X(), 100);
  EXPECT_EQ(piece->Y(), 100);

  // Another drag ends the first.
  Clip* other = AddButton(root, "other", 0, 0);
  other->StartDrag(true);
  stage.PointerMove(20, 30);
  EXPECT_EQ(piece->X(), 100);
  EXPECT_EQ(other->X(), 20);
  stage.StopDrag();
}

TEST_F(StageTest, DragInsideScaledParentUsesParentSpace) {
  Clip* holder = AddButton(root, "holder", 100, 0, 1, 1);
  holder->SetScale(2, 2);
  Clip* piece = AddButton(*holder, "piece", 10, 10, 20, 20);
  stage.PointerDown(130, 30);
  piece->StartDrag(false);
  stage.PointerMove(150, 50);
  EXPECT_EQ(piece->X(), 20);
  EXPECT_EQ(piece->Y(), 20);
  piece->StopDrag();
}

TEST_F(StageTest, DropTargetIsInnermostItemBeneathOtherThanTheDraggedClip) {
  Clip* area = AddButton(root, "area0", 0, 0);
  Clip* piece = AddButton(root, "piece", 200, 200, 50, 50);
  piece->AddChild(Make<Box>(10, 10))->SetName("part");
  stage.PointerDown(210, 210);
  piece->StartDrag(true);
  stage.PointerMove(20, 20);
  stage.PointerUp(20, 20);
  piece->StopDrag();
  auto drop = piece->DropTarget();
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->Parent(), area) << "the painted part of the area, whose parent is the area";

  // Over nothing: no drop target.
  piece->StartDrag(true);
  stage.PointerMove(700, 500);
  piece->StopDrag();
  EXPECT_FALSE(piece->DropTarget());
}

TEST_F(StageTest, PaintedShapeAndBoundingBoxThroughRotatedScaledParent) {
  Clip* parent = AddButton(root, "parent", 400, 300, 1, 1);
  parent->SetRotation(90);
  parent->SetScale(2, 2);
  auto ring = Make<Box>(100, 100, 20);
  parent->AddChild(ring);
  // Local (50, 5) is on the frame; local (50, 50) is the transparent middle.
  // Rotation 90 and scale 2 map local (x, y) to (400 - 2y, 300 + 2x).
  struct Case { double x, y; bool box, shape; } cases[] = {
      {390, 400, true, true},    // local (50, 5)
      {300, 400, true, false},   // local (50, 50)
      {210, 400, true, true},    // local (50, 95)
      {410, 400, false, false},  // outside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ring->HitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
    EXPECT_EQ(ring->HitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
  }
  Rect b = ring->GetBounds();
  EXPECT_DOUBLE_EQ(b.x, 200);
  EXPECT_DOUBLE_EQ(b.y, 300);
  EXPECT_DOUBLE_EQ(b.w, 200);
  EXPECT_DOUBLE_EQ(b.h, 200);
  // Bounding box against another's.
  Clip* near = AddButton(root, "near", 350, 450, 10, 10);
  Clip* far = AddButton(root, "far", 700, 10, 10, 10);
  EXPECT_TRUE(ring->HitTestObject(*near));
  EXPECT_FALSE(ring->HitTestObject(*far));
}

// Screens opened and closed with no pointer event between them must not pile
// up their handlers (and what the handlers hold).
TEST_F(StageTest, WindowHandlersOfGoneOwnersAreDroppedWithoutPointerEvents) {
  std::weak_ptr<int> held;
  {
    auto screen = Make<Clip>();
    auto state = std::make_shared<int>(0);
    held = state;
    stage.OnPointer(ev::Move, *screen, [state](PointerEvent&) { ++*state; });
  }
  EXPECT_FALSE(held.expired()) << "nothing has looked at the handlers yet";
  auto next = Make<Clip>();
  stage.OnPointer(ev::Move, *next, [](PointerEvent&) {});
  EXPECT_TRUE(held.expired()) << "adding a handler drops those of owners that are gone";
}

TEST_F(StageTest, WindowHandlersGoWithTheirOwner) {
  int moves = 0;
  {
    auto screen = Make<Clip>();
    root.AddChild(screen);
    stage.OnPointer(ev::Move, *screen, [&](PointerEvent&) { ++moves; });
    stage.PointerMove(1, 1);
    EXPECT_EQ(moves, 1);
    root.RemoveChild(screen.get());
    stage.PointerMove(2, 2);
    EXPECT_EQ(moves, 1) << "a screen off the stage hears nothing";
    root.AddChild(screen);
    stage.PointerMove(3, 3);
    EXPECT_EQ(moves, 2);
    root.RemoveChild(screen.get());
  }
  stage.PointerMove(4, 4);
  EXPECT_EQ(moves, 2) << "a destroyed owner's handler never runs";
}

TEST_F(StageTest, FrameCallbacksOnlyForItemsOnStage) {
  auto clip = Make<Clip>();
  int frames = 0;
  clip->OnFrame([&] { ++frames; });
  stage.Tick(40);
  EXPECT_EQ(frames, 0);
  root.AddChild(clip);
  stage.Tick(40);
  stage.Tick(40);
  EXPECT_EQ(frames, 2);
  clip->RemoveFromParent();
  stage.Tick(40);
  EXPECT_EQ(frames, 2);
}

TEST_F(StageTest, TasksRunOnALaterTurnInOrderOfDueTime) {
  std::vector<int> order;
  stage.After(100, [&] { order.push_back(3); });
  stage.Post([&] {
    order.push_back(1);
    stage.Post([&] { order.push_back(2); });  // queued during a turn: runs on the next one
  });
  TaskId cancelled = stage.Post([&] { order.push_back(99); });
  stage.Cancel(cancelled);
  EXPECT_TRUE(order.empty());
  stage.Tick(0);
  EXPECT_EQ(order, (std::vector<int>{1}));
  stage.Tick(50);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  stage.Tick(50);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(StageTest, OverAndOutFollowThePointer) {
  Clip* a = AddButton(root, "a", 0, 0);
  Record(*a, ev::Over);
  Record(*a, ev::Out);
  stage.PointerMove(50, 50);
  stage.PointerMove(60, 60);
  stage.PointerMove(500, 500);
  EXPECT_EQ(seen, (std::vector<std::string>{"over:a<a", "out:a<a"}));
}

}  // namespace
