/*
 * Drives a line-drawing helper with pointer events on a simulated stage and reads back the
 * commands recorded in its line shapes. The fixture adds a clickable square to a screen clip and
 * calls InitLine, after which StartDraw takes the pointer's position as the start, moves redraw
 * the current line, and StopLine freezes it. The tests follow two things that can differ: whether
 * a line is still on the screen (its parent) and whether it is still listed in TempLines. The last
 * test destroys the helper, then the screen, in the middle of a drawing.
 */
#include "Velunto/Games/DrawLine.h"

#include <gtest/gtest.h>

#include <optional>

#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

using Velunto::Games::DrawLine;

// Equality is exact, doubles included. That works because the tests use whole coordinates and the
// screen stays at the stage origin, so line coordinates equal pointer coordinates.
struct Segment {
  double x0, y0, x1, y1, thickness;
  uint32_t color;
  double alpha;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// The one straight segment drawn into a line item, if any.
std::optional<Segment> SegmentOf(const rt::Item* line) {
  // The cast gives null for a null line as well as for an item that is not a shape, so both count
  // as no segment.
  auto* shape = dynamic_cast<const rt::Shape*>(line);
  if (!shape || shape->Gfx().IsEmpty()) return std::nullopt;
  const auto& cmds = shape->Gfx().Commands();
  EXPECT_EQ(cmds.size(), 3u) << "one style, one start, one end";
  // EXPECT_EQ records a failure and runs on, and ASSERT_EQ cannot be used in a function that
  // returns a value. This return keeps the indexing below in range.
  if (cmds.size() != 3) return std::nullopt;
  EXPECT_EQ(cmds[0].op, rt::Graphics::Command::LineStyle);
  EXPECT_EQ(cmds[1].op, rt::Graphics::Command::MoveTo);
  EXPECT_EQ(cmds[2].op, rt::Graphics::Command::LineTo);
  return Segment{cmds[1].v[0], cmds[1].v[1], cmds[2].v[0], cmds[2].v[1], cmds[0].v[0], cmds[0].color, cmds[0].alpha};
}

struct DrawLineTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  // The stage's tree keeps the clips alive, not these raw pointers, so they must not be used once
  // the root has been emptied.
  rt::Clip* screen = nullptr;
  rt::Clip* target = nullptr;  // an item that lines may cross
  // Held by shared_ptr so that a test can end the helper's life during a drawing.
  std::shared_ptr<DrawLine> helper = std::make_shared<DrawLine>();
  int targetClicks = 0;

  void SetUp() override {
    screen = static_cast<rt::Clip*>(stage.Root().AddChild(rt::Make<rt::Clip>()));
    auto t = rt::Make<rt::Clip>();
    auto face = rt::Make<rt::Shape>();
    face->Gfx().BeginFill(0x3366CC);
    face->Gfx().DrawRect(0, 0, 100, 100);
    face->Gfx().EndFill();
    t->AddChild(face);
    t->SetXY(400, 300);
    target = static_cast<rt::Clip*>(screen->AddChild(t));
    target->On(rt::ev::Click, [this](rt::Event&) { ++targetClicks; });
    helper->InitLine(3, 0xFF0000, screen);
  }
  void Click(double x, double y) {
    stage.PointerDown(x, y);
    stage.PointerUp(x, y);
  }
};

TEST_F(DrawLineTest, OnlyTheCurrentLineFollowsThePointerFromItsStartPoint) {
  stage.PointerMove(10, 20);
  helper->StartDraw();
  rt::Item* first = helper->GetCrtLine();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), screen);
  EXPECT_EQ(screen->ChildIndex(first), screen->NumChildren() - 1) << "added on top";
  EXPECT_EQ(SegmentOf(first), std::nullopt) << "nothing shows before the first move";
  EXPECT_TRUE(helper->Drawing());

  stage.PointerMove(50, 60);
  stage.PointerMove(70, 80);
  // Had the second move been appended, the shape would hold more than three commands and SegmentOf
  // would report it.
  EXPECT_EQ(SegmentOf(first), (Segment{10, 20, 70, 80, 3, 0xFF0000, 1})) << "erased and redrawn, not appended";

  // A new line while drawing: the first keeps its last drawing.
  helper->StartDraw();
  rt::Item* second = helper->GetCrtLine();
  ASSERT_NE(second, first);
  stage.PointerMove(200, 100);
  EXPECT_EQ(SegmentOf(first), (Segment{10, 20, 70, 80, 3, 0xFF0000, 1}));
  // The second line starts at (70, 80), where the pointer stood when StartDraw was called again.
  EXPECT_EQ(SegmentOf(second), (Segment{70, 80, 200, 100, 3, 0xFF0000, 1}));
  EXPECT_EQ(helper->TempLines().size(), 2u);
  EXPECT_EQ(helper->TempLines()[0].get(), first);
  EXPECT_EQ(helper->TempLines()[1].get(), second);

  helper->StopLine();
  EXPECT_FALSE(helper->Drawing());
  stage.PointerMove(300, 300);
  EXPECT_EQ(SegmentOf(second), (Segment{70, 80, 200, 100, 3, 0xFF0000, 1})) << "stopped lines stay";
}

TEST_F(DrawLineTest, TheFarEndNeverTakesTheClick) {
  stage.PointerMove(100, 100);
  helper->StartDraw();
  // The target covers 400 to 500 by 300 to 400, so this puts the line's end over its centre. The
  // line was added above the target, so the click has to pass through it.
  stage.PointerMove(450, 350);
  Click(450, 350);
  EXPECT_EQ(targetClicks, 1) << "the item beneath the line's end is clicked";
}

TEST_F(DrawLineTest, TakingLinesOff) {
  auto draw = [&](double x, double y) {
    stage.PointerMove(x, y);
    helper->StartDraw();
    stage.PointerMove(x + 10, y + 10);
    helper->StopLine();
    return helper->GetCrtLine()->Self();  // kept alive for the checks below
  };
  auto a = draw(0, 0);
  auto b = draw(20, 0);
  auto c = draw(40, 0);

  // DelLine takes the line off but keeps it listed; ClearLines skips it.
  helper->DelLine(b.get());
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(helper->TempLines().size(), 3u);
  helper->DelLine(b.get());  // no longer shown: nothing
  helper->ClearLines();
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(c->Parent(), nullptr);
  ASSERT_EQ(helper->TempLines().size(), 3u) << "entries are emptied, not dropped";
  EXPECT_EQ(helper->TempLines()[0], nullptr);
  EXPECT_EQ(helper->TempLines()[1], b) << "the line taken off before stays listed";
  EXPECT_EQ(helper->TempLines()[2], nullptr);

  // The newest entry is empty: ClearLastLine has nothing to remove.
  helper->ClearLastLine();
  // The empty last entry is not popped either, so the count stays at 3.
  EXPECT_EQ(helper->TempLines().size(), 3u);

  // New lines append to the same list.
  auto d = draw(60, 0);
  EXPECT_EQ(helper->TempLines().size(), 4u);
  EXPECT_EQ(helper->TempLines()[3], d);
  helper->ClearLastLine();
  EXPECT_EQ(d->Parent(), nullptr);
  // This time the last entry held a line, so it was taken off the screen and popped: 4 entries
  // become 3.
  EXPECT_EQ(helper->TempLines().size(), 3u);

  // InitLine starts a new list without touching what is shown.
  auto e = draw(80, 0);
  helper->InitLine(3, 0xFF0000, screen);
  EXPECT_TRUE(helper->TempLines().empty());
  EXPECT_EQ(e->Parent(), screen);
  helper->ClearLastLine();  // empty list: nothing
  helper->ClearLines();
  EXPECT_EQ(e->Parent(), screen) << "no longer listed";
}

TEST_F(DrawLineTest, StartAndStopWithoutMoveLeavesAnEmptyLineThatClearLastLineRemoves) {
  helper->StartDraw();
  helper->StopLine();
  rt::Item* line = helper->GetCrtLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(SegmentOf(line), std::nullopt);
  EXPECT_EQ(line->Parent(), screen);
  EXPECT_EQ(helper->TempLines().size(), 1u);
  // Counted with the empty line already on the screen, so its removal must lower the number by
  // exactly one.
  int children = screen->NumChildren();

  helper->ClearLastLine();
  EXPECT_EQ(line->Parent(), nullptr);
  EXPECT_EQ(screen->NumChildren(), children - 1);
  EXPECT_TRUE(helper->TempLines().empty());
}

TEST_F(DrawLineTest, NothingHappensBeforeInitLine) {
  // SetUp has already called InitLine on the shared helper, so this test needs an instance of its
  // own.
  auto fresh = std::make_shared<DrawLine>();
  int children = screen->NumChildren();
  fresh->StopLine();
  fresh->StartDraw();
  fresh->ClearLines();
  fresh->ClearLastLine();
  fresh->DelLine(target);
  EXPECT_EQ(fresh->GetCrtLine(), nullptr);
  EXPECT_FALSE(fresh->Drawing());
  EXPECT_EQ(screen->NumChildren(), children);
  EXPECT_EQ(target->Parent(), screen) << "DelLine removes only from its own container";
}

TEST_F(DrawLineTest, DrawingEndsSafelyWithTheHelperOrTheScreen) {
  // The helper goes while drawing: later moves do nothing.
  helper->StartDraw();
  rt::Item* line = helper->GetCrtLine();
  stage.PointerMove(30, 30);
  helper.reset();
  stage.PointerMove(60, 60);
  // The pointer had not moved before StartDraw, hence the start at (0, 0). A handler still drawing
  // for the dead helper would have moved the end to (60, 60).
  EXPECT_EQ(SegmentOf(line), (Segment{0, 0, 30, 30, 3, 0xFF0000, 1}));

  // The screen goes while drawing: the window handler goes with it.
  auto other = std::make_shared<DrawLine>();
  other->InitLine(3, 0xFF0000, screen);
  other->StartDraw();
  stage.Root().RemoveChildren();
  screen = nullptr;
  target = nullptr;
  stage.PointerMove(90, 90);
  // With the screen gone the container reads as null, and the three calls below must cope with
  // that.
  EXPECT_EQ(other->Container(), nullptr);
  other->StopLine();
  other->ClearLines();
  other->ClearLastLine();
}

}  // namespace
