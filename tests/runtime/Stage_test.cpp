/*
 * Drives a Stage with pointer events, drags and clock ticks and checks what reaches the items on
 * it, where they end up and which callbacks run. The fixtures build a new stage for each test, and
 * listeners write what they hear into `seen` as text, so the order of events is part of what is
 * compared. The tap-to-place tests play short lists of pointer operations on a Board, first
 * checking taps against the same gesture made with the pointer held, then checking how the
 * carrying starts and ends. The last test gives the stage frame rates and sizes beyond its ranges.
 */
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestItems.h"
#include "runtime/Log.h"
#include "runtime/Script.h"

using namespace rt;
using rt::testing::AddButton;
using rt::testing::Box;

namespace {

// `root` refers into `stage`, and members are initialised in the order they are declared, so it
// has to stay below it.
struct StageTest : ::testing::Test {
  Stage stage{800, 600, 24};
  Clip& root = stage.Root();
  std::vector<std::string> seen;

  // An entry reads type:listener<target, so a click on btn heard by screen is "click:screen<btn".
  // `item` is captured by reference and must outlive its events; `type` is captured by value
  // because callers pass temporary strings.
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
  // The screen's own box covers only 10 by 10, so (150, 150) meets nothing but btn's box, which
  // spans 100 to 200 both ways. The painted box is not the target itself: the hit goes to the clip
  // that holds it.
  Clip* btn = AddButton(*screen, "btn", 100, 100);
  Record(*btn, ev::Click);
  Record(*screen, ev::Click);
  Record(root, ev::Click);
  ClickAt(150, 150);
  EXPECT_EQ(seen, (std::vector<std::string>{"click:btn<btn", "click:screen<btn", "click:root<btn"}));

  // A custom bubbling event, stopped half way.
  seen.clear();
  // Recorded before the stopping handler is added, on the same item. The stop keeps the event from
  // the root, whose listener would otherwise add "LoadMovie:root<btn".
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
  // a spans x 0 to 100 and b 200 to 300, so this gesture is pressed on a and released on b. Each
  // hears its own half, and neither gets a click.
  stage.PointerDown(50, 50);
  stage.PointerMove(250, 50);
  stage.PointerUp(250, 50);
  EXPECT_EQ(seen, (std::vector<std::string>{"press:a<a", "release:b<b"}));
  seen.clear();
  ClickAt(250, 50);
  // b's press is missing only because no listener records it. The release comes before the click.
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
    // All three flags are set for every row, so no row depends on what the one before it left.
    over->SetMouseEnabled(c.overEnabled);
    over->SetMouseChildren(c.overChildren);
    // Child 0 is the painted box that AddButton puts in first.
    over->ChildAt(0)->SetMouseEnabled(c.boxEnabled);
    EXPECT_EQ(stage.TargetAt(50, 50)->Name(), c.target) << c.what;
  }
  // Nested: a clip whose children are off is the target even for a hit on a grandchild.
  over->SetMouseEnabled(true);
  over->SetMouseChildren(false);
  over->ChildAt(0)->SetMouseEnabled(true);
  // inner covers 10 to 30 in both directions within over, so (15, 15) falls on its box, which is
  // over's grandchild.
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
  // The press is 30 right of and 40 below the piece's origin. A drag without the lock keeps that
  // distance, so the pointer at (230, 160) puts the piece at (200, 120).
  stage.PointerDown(130, 140);
  piece->StartDrag(false);
  stage.PointerMove(230, 160);
  EXPECT_EQ(piece->X(), 200);
  EXPECT_EQ(piece->Y(), 120);
  piece->StopDrag();
  stage.PointerMove(400, 400);
  EXPECT_EQ(piece->X(), 200) << "a stopped drag no longer follows";

  // The pointer still rests at (400, 400) from the move above. What the lock puts under it is the
  // clip's origin, here the corner of its box and not the middle.
  piece->StartDrag(true);
  EXPECT_EQ(piece->X(), 400) << "locked centre jumps under the pointer at once";
  EXPECT_EQ(piece->Y(), 400);
  stage.PointerMove(410, 420);
  EXPECT_EQ(piece->X(), 410);
  EXPECT_EQ(piece->Y(), 420);

  // Bounds (a negative height is allowed and means the same span).
  piece->StartDrag(true, Rect{0, 300, 100, -200});
  // The rectangle spans x 0 to 100 and y 100 to 300, so a pointer at (500, 50) leaves the piece at
  // the nearest corner, (100, 100).
  stage.PointerMove(500, 50);
  EXPECT_EQ(piece->X(), 100);
  EXPECT_EQ(piece->Y(), 100);

  // Another drag ends the first.
  Clip* other = AddButton(root, "other", 0, 0);
  // No StopDrag is called on the piece first: starting this drag is enough to leave it at x 100
  // while the other clip follows the pointer.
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
  // The scale of 2 and the offset of 100 put the piece at (120, 20) on the stage. The press is at
  // (15, 15) in the holder's space, 5 inside the piece; the move goes to (25, 25) there, so the
  // piece lands at (20, 20). In stage units it would have moved by 20 instead of 10.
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
  // A child of the dragged clip, which also lies under the pointer once the drag is locked. The
  // search for a drop target has to pass over it along with the clip's own box.
  piece->AddChild(Make<Box>(10, 10))->SetName("part");
  stage.PointerDown(210, 210);
  piece->StartDrag(true);
  stage.PointerMove(20, 20);
  stage.PointerUp(20, 20);
  piece->StopDrag();
  // Read after the drag has stopped: the drop target outlasts the drag that found it.
  auto drop = piece->DropTarget();
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->Parent(), area) << "the painted part of the area, whose parent is the area";

  // Over nothing: no drop target.
  piece->StartDrag(true);
  stage.PointerMove(700, 500);
  piece->StopDrag();
  // The area found by the first drag must not linger when the next one ends over nothing.
  EXPECT_FALSE(piece->DropTarget());
}

TEST_F(StageTest, PaintedShapeAndBoundingBoxThroughRotatedScaledParent) {
  Clip* parent = AddButton(root, "parent", 400, 300, 1, 1);
  parent->SetRotation(90);
  parent->SetScale(2, 2);
  // The frame is 20 wide, which leaves the square from 20 to 80 in both directions unpainted.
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
    // The last argument chooses the test: false asks about the bounding box, true about the
    // painted shape, so the middle of the ring passes the first and fails the second.
    EXPECT_EQ(ring->HitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
    EXPECT_EQ(ring->HitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
  }
  // Local 0 to 100 maps to x from 400 - 200 to 400 and to y from 300 to 300 + 200, hence a 200 by
  // 200 box at (200, 300).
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
    // Never given a parent, so this pointer is its owner and the clip dies at the end of the
    // block.
    auto screen = Make<Clip>();
    auto state = std::make_shared<int>(0);
    held = state;
    // After the block the handler's copy of `state` is the last one left, so `held` expires
    // exactly when the stage lets go of the handler.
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
    // Leaving the stage only silences the handler. It stays registered, so adding the screen back
    // is enough for it to hear moves again.
    root.RemoveChild(screen.get());
    stage.PointerMove(2, 2);
    EXPECT_EQ(moves, 1) << "a screen off the stage hears nothing";
    root.AddChild(screen);
    stage.PointerMove(3, 3);
    EXPECT_EQ(moves, 2);
    // With the parent's reference gone, the end of the block drops the last one and destroys the
    // screen.
    root.RemoveChild(screen.get());
  }
  stage.PointerMove(4, 4);
  EXPECT_EQ(moves, 2) << "a destroyed owner's handler never runs";
}

TEST_F(StageTest, FrameCallbacksOnlyForItemsOnStage) {
  auto clip = Make<Clip>();
  int frames = 0;
  // Registered while the clip has no parent: the callback waits for the clip to come onto the
  // stage and needs no second call then.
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
  // Queued first but due last, so running tasks in the order they were queued would fail here.
  stage.After(100, [&] { order.push_back(3); });
  stage.Post([&] {
    order.push_back(1);
    stage.Post([&] { order.push_back(2); });  // queued during a turn: runs on the next one
  });
  TaskId cancelled = stage.Post([&] { order.push_back(99); });
  stage.Cancel(cancelled);
  EXPECT_TRUE(order.empty());
  // No time passes, yet the posted task runs: it needs a turn, not a delay. The task it posts
  // waits for the next tick even though it is due at once.
  stage.Tick(0);
  EXPECT_EQ(order, (std::vector<int>{1}));
  stage.Tick(50);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Ticks of 0, 50 and 50 add up to the 100 that the first task was waiting for.
  stage.Tick(50);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(StageTest, OverAndOutFollowThePointer) {
  Clip* a = AddButton(root, "a", 0, 0);
  Record(*a, ev::Over);
  Record(*a, ev::Out);
  stage.PointerMove(50, 50);
  // Still inside a, so a second over must not be sent.
  stage.PointerMove(60, 60);
  stage.PointerMove(500, 500);
  EXPECT_EQ(seen, (std::vector<std::string>{"over:a<a", "out:a<a"}));
}

// ---- tap-to-place

// A piece that starts a drag when pressed and stops it when released (as the
// drag mechanics do), a place to drop it on, and a button that starts no drag;
// everything they and the window hear is written down.
struct Board {
  Stage stage{800, 600, 24};
  Clip& root = stage.Root();
  std::vector<std::string> seen;
  // The area spans (400, 300) to (600, 500), the button (700, 0) to (800, 100) and the piece
  // starts at (100, 100) to (200, 200). In the operations below, (150, 150) is the piece's middle,
  // (450, 350) is on the area and (750, 50) is on the button.
  Clip* area = AddButton(root, "area", 400, 300, 200, 200);
  Clip* button = AddButton(root, "button", 700, 0);
  Clip* piece = AddButton(root, "piece", 100, 100);
  // Empty until the piece is first released, then the name of the clip it fell on, or "nothing".
  std::string dropped;
  // `piece` is a raw pointer, so a piece taken off the stage needs this owner for the checks that
  // read it afterwards.
  std::shared_ptr<Item> gone;

  // The handlers capture `this`, so a Board has to stay where it was built. The recorders are
  // attached before the handlers that start and stop the drag.
  Board() {
    for (Clip* c : {piece, button, area})
      for (const char* type : {ev::Press, ev::Release, ev::Click}) Record(*c, type);
    piece->On(ev::Press, [this](Event&) { piece->StartDrag(false); });
    piece->On(ev::Release, [this](Event&) {
      piece->StopDrag();
      auto drop = piece->DropTarget();
      // The drop target is the innermost item, the painted box, so the name worth keeping is its
      // parent's.
      dropped = drop && drop->Parent() ? drop->Parent()->Name() : "nothing";
    });
    // Owned by the root, which is on the stage throughout, so these also hear presses and releases
    // that hit no clip.
    for (const char* type : {ev::Press, ev::Release})
      stage.OnPointer(type, root, [this, type](PointerEvent&) { seen.push_back(std::string("window ") + type); });
  }

  void Record(Item& item, const std::string& type) {
    item.On(type, [this, &item, type](Event& e) {
      seen.push_back(type + ":" + item.Name() + "<" + e.Target()->Name());
    });
  }
  // d/u/m X Y: press, release, move; s: the drag stopped by code; g: the
  // piece leaves the stage; h: back to Hold mode.
  struct Op {
    char op;
    double x = 0, y = 0;
  };
  void Play(const std::vector<Op>& ops) {
    for (const Op& o : ops) switch (o.op) {
        case 'd': stage.PointerDown(o.x, o.y); break;
        case 'u': stage.PointerUp(o.x, o.y); break;
        case 'm': stage.PointerMove(o.x, o.y); break;
        case 's': piece->StopDrag(); break;
        case 'g':
          gone = piece->Self();  // kept to look at afterwards
          piece->RemoveFromParent();
          break;
        case 'h': stage.SetDragMode(DragMode::Hold); break;
      }
  }
  // What a run leaves: the events, where the piece is, what it fell on and
  // whether the stage still drags it.
  std::string Outcome() const {
    std::string out;
    for (const std::string& s : seen) out += s + "; ";
    // Positions are cut to whole numbers, which is exact for the whole coordinates played here.
    out += "piece at " + std::to_string(int(piece->X())) + "," + std::to_string(int(piece->Y()));
    // "-" means that the piece was never released, as opposed to "nothing", released over no
    // place.
    out += ", dropped on " + (dropped.empty() ? std::string("-") : dropped);
    out += stage.Dragged() ? ", dragged" : ", not dragged";
    return out;
  }
};

// Each tap sequence must give exactly what its held gesture gives in Hold
// mode: the same events in the same order, the same place and drop target.
TEST(TapModeTest, EveryTapSequenceActsAsItsHeldGesture) {
  using Op = Board::Op;
  const Op p{'d', 150, 150}, pu{'u', 150, 150};
  struct Case {
    const char* what;
    // `taps` is played in Tap mode and `held` in Hold mode. In the first row both leave the piece
    // at (400, 300), dropped on the area, with a single press recorded: the release of the first
    // tap and the press of the second must reach no listener.
    std::vector<Op> taps, held;
  } cases[] = {
      {"picked up, carried by moves without a press, put down on the place",
       {p, pu, {'m', 300, 250}, {'m', 450, 350}, {'d', 450, 350}, {'u', 450, 350}},
       {p, {'m', 300, 250}, {'m', 450, 350}, {'u', 450, 350}}},
      {"a touch screen: the second tap lands on the place with no move before",
       {p, pu, {'d', 450, 350}, {'u', 450, 350}},
       {p, {'u', 450, 350}}},
      {"put down on nothing (a tray, the background)",
       {p, pu, {'d', 250, 600}, {'u', 250, 600}},
       {p, {'u', 250, 600}}},
      {"the second tap on the piece where it lies",
       {p, pu, p, pu},
       {p, pu}},
      {"the put-down press slides before it is released",
       {p, pu, {'d', 300, 300}, {'m', 450, 350}, {'u', 450, 350}},
       {p, {'m', 450, 350}, {'u', 450, 350}}},
      {"a tap on a button starts no drag: as in Hold mode",
       {{'d', 750, 50}, {'u', 750, 50}},
       {{'d', 750, 50}, {'u', 750, 50}}},
      {"back to Hold mode while carrying: put down where the pointer is",
       {p, pu, {'m', 450, 350}, {'h'}},
       {p, {'m', 450, 350}, {'u', 450, 350}}},
      {"back to Hold mode before the pick-up press is released: it is a held drag",
       {p, {'h'}, {'m', 450, 350}, {'u', 450, 350}},
       {p, {'m', 450, 350}, {'u', 450, 350}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Left in the mode a new stage starts in, which is Hold.
    Board hold;
    hold.Play(c.held);
    Board tap;
    tap.stage.SetDragMode(DragMode::Tap);
    tap.Play(c.taps);
    EXPECT_EQ(tap.Outcome(), hold.Outcome());
    EXPECT_EQ(tap.stage.Carried(), nullptr);
    EXPECT_TRUE(tap.piece->Filters().empty()) << "the glow goes when the piece is put down";
  }
}

// What happens while a piece is in hand, and how the carrying ends without a
// tap.
TEST(TapModeTest, CarryingStateAndItsEnds) {
  using Op = Board::Op;
  const Op p{'d', 150, 150}, pu{'u', 150, 150};
  struct Case {
    const char* what;
    std::vector<Op> ops;
    // The complete list, so an event that should have been swallowed, such as the second finger's
    // press on the button, fails the row as surely as a missing one.
    std::vector<std::string> events;
    bool carried;
  } cases[] = {
      {"after the pick-up tap the piece is in hand and follows the pointer", {p, pu, {'m', 450, 350}},
       {"press:piece<piece", "window press"}, true},
      {"a second finger while the piece is held changes nothing", {p, {'d', 750, 50}, {'u', 750, 50}, {'u', 150, 150}},
       {"press:piece<piece", "window press"}, true},
      {"a release with no press of its own does not put it down", {p, pu, {'u', 450, 350}},
       {"press:piece<piece", "window press"}, true},
      {"a drag stopped by code ends the carrying: the next tap is an ordinary one",
       {p, pu, {'s'}, {'d', 750, 50}, {'u', 750, 50}},
       {"press:piece<piece", "window press", "press:button<button", "window press", "release:button<button",
        "click:button<button", "window release"},
       false},
      {"a piece that leaves the stage is no longer carried", {p, pu, {'g'}, {'d', 750, 50}, {'u', 750, 50}},
       {"press:piece<piece", "window press", "press:button<button", "window press", "release:button<button",
        "click:button<button", "window release"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board t;
    t.stage.SetDragMode(DragMode::Tap);
    t.Play(c.ops);
    EXPECT_EQ(t.seen, c.events);
    // Carried and dragged must agree: once the drag has ended, by code or because the piece left,
    // the stage may not go on carrying it.
    EXPECT_EQ(t.stage.Carried() == t.piece, c.carried);
    EXPECT_EQ(t.stage.Dragged() == t.piece, c.carried);
    EXPECT_EQ(t.piece->Filters().size(), c.carried ? 1u : 0u) << "the carried piece, and only it, glows";
  }
  // Moved with no press while carried.
  Board t;
  t.stage.SetDragMode(DragMode::Tap);
  t.Play({p, pu, {'m', 450, 350}});
  // The piece was picked up 50 in from its corner both ways, so the pointer at (450, 350) puts it
  // at (400, 300).
  EXPECT_EQ(t.piece->X(), 400);
  EXPECT_EQ(t.piece->Y(), 300);
}

// Board is a base and not a member so that the tests can use `stage`, `piece` and `Play` by name.
struct TapTest : ::testing::Test, Board {};

TEST_F(TapTest, ThePiecesOwnGlowsStayAndTheCarriedOneGoesOnNextFrameWithItsScreen) {
  GlowFilter own;
  own.color = 0x00FF00;
  piece->SetFilters({own});
  stage.SetDragMode(DragMode::Tap);
  Play({{'d', 150, 150}, {'u', 150, 150}});
  // The stage's glow is added behind the piece's own, which keeps its place at index 0. Putting
  // the piece down must remove just the added one.
  ASSERT_EQ(piece->Filters().size(), 2u);
  EXPECT_EQ(piece->Filters()[0], own);
  Play({{'d', 450, 350}, {'u', 450, 350}});
  EXPECT_EQ(piece->Filters(), std::vector<GlowFilter>{own});
  EXPECT_EQ(dropped, "area");

  // Picked up again, then its screen goes: the stage lets go by the next frame.
  Play({{'d', 450, 350}, {'u', 450, 350}});
  // The piece now lies at (400, 300) over the area and was added after it, so the tap at (450,
  // 350) finds the piece.
  ASSERT_EQ(stage.Carried(), piece);
  // AddButton leaves the parent as the piece's owner, so without this reference the checks after
  // the removal would read a destroyed clip.
  auto keep = piece->Self();
  piece->RemoveFromParent();
  stage.Tick(stage.FrameMs());
  EXPECT_EQ(stage.Dragged(), nullptr);
  EXPECT_EQ(stage.Carried(), nullptr);
  EXPECT_EQ(piece->Filters(), std::vector<GlowFilter>{own});
}

TEST_F(TapTest, ScriptClicksPlaceByTaps) {
  stage.SetDragMode(DragMode::Tap);
  // The first click is the tap that picks the piece up, the second the tap that puts it down on
  // the area.
  auto parsed = ParseScript("click @piece\nmove 300 200\nclick @area\n");
  ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
  ScriptRunner run(stage, parsed.commands, [](const std::string&) { return true; });
  while (!run.Done()) {
    run.Step();
    // One frame passes after each step, so the carrying has to last through the ticks between the
    // two clicks.
    stage.Tick(stage.FrameMs());
  }
  EXPECT_EQ(run.ExitCode(), 0);
  EXPECT_EQ(dropped, "area");
  EXPECT_EQ(stage.Dragged(), nullptr);
}

// ---- bounds

TEST(StageBoundsTest, FrameRateAndSizeKeepToTheMovieRanges) {
  // Finite values are brought to the nearest end of the range, 1 to 120 for the rate and 1 to 4096
  // for each side. NaN and the infinities have no nearest end, so the stage keeps what it had.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct FpsCase {
    double given, kept;
    bool logged;
  } fps[] = {
      {30, 30, false}, {1, 1, false}, {120, 120, false}, {0.5, 1, true}, {1e-300, 1, true},
      {-5, 1, true},   {1e6, 120, true}, {nan, 24, true}, {inf, 24, true}, {-inf, 24, true},
  };
  for (const FpsCase& c : fps) {
    SCOPED_TRACE(c.given);
    Stage stage(640, 480, 24);
    // The count covers the whole program's log, so only its growth across the call tells whether
    // this value was reported.
    const uint64_t before = Log::Written();
    stage.SetFps(c.given);
    EXPECT_EQ(stage.Fps(), c.kept);
    EXPECT_TRUE(std::isfinite(stage.FrameMs()));
    EXPECT_EQ(Log::Written() > before, c.logged);
  }
  struct SizeCase {
    double w, h, keptW, keptH;
    bool logged;
  } sizes[] = {
      {1280, 720, 1280, 720, false}, {4096, 1, 4096, 1, false},  {1e308, 720, 4096, 720, true},
      {32767, 32767, 4096, 4096, true}, {0, -3, 1, 1, true},     {nan, 720, 640, 480, true},
      {800, inf, 640, 480, true},
  };
  for (const SizeCase& c : sizes) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Stage stage(640, 480, 24);
    const uint64_t before = Log::Written();
    // One side that is not finite rejects the pair: 800 by infinity leaves 640 by 480, not 800 by
    // 480. A huge but finite side is only cut, so 1e308 by 720 gives 4096 by 720.
    stage.SetSize(c.w, c.h);
    EXPECT_EQ(stage.Width(), c.keptW);
    EXPECT_EQ(stage.Height(), c.keptH);
    EXPECT_EQ(Log::Written() > before, c.logged);
  }
  // A stage made with values out of range starts within them.
  Stage odd(1e9, nan, 1e6);
  // A new stage has no earlier size to keep, so a NaN height becomes 720 while the width is still
  // cut to 4096.
  EXPECT_EQ(odd.Width(), 4096);
  EXPECT_EQ(odd.Height(), 720);
  EXPECT_EQ(odd.Fps(), 120);
}

}  // namespace
