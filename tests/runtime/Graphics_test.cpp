/*
 * Draws lines, curves and fills, then checks the painted bounds, the hit tests and the change
 * reports that tell a renderer what to repaint. TakeChange reports what is new since its previous
 * call and starts afresh, so the order of those calls matters. Later tests put a drawing into a
 * Shape, to see that edits mark the shape dirty and that hits work through a transformed parent.
 */
#include "runtime/Graphics.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace rt {
namespace {

using Draw = std::function<void(Graphics&)>;

// Compares with a small tolerance, since bounds of curves and strokes come out of floating-point
// arithmetic.
void ExpectRect(const Rect& r, const Rect& want) {
  EXPECT_NEAR(r.x, want.x, 1e-9);
  EXPECT_NEAR(r.y, want.y, 1e-9);
  EXPECT_NEAR(r.w, want.w, 1e-9);
  EXPECT_NEAR(r.h, want.h, 1e-9);
}

TEST(Graphics, BoundsCoverFillsAndHalfTheStroke) {
  struct Case {
    const char* name;
    Draw draw;
    Rect want;
  };
  // A stroke adds half its width on every side: width 10 turns x 0 to 100 into -5 to 105, so 110
  // wide. The circle reaches 10 + 2 = 12 from its centre, from 38 to 62. At its middle the curve
  // has half the height of its control point, 100 / 2 = 50.
  const Case cases[] = {
      {"stroke", [](Graphics& g) { g.LineStyle(10); g.MoveTo(0, 0); g.LineTo(100, 0); }, {-5, -5, 110, 10}},
      {"fill only", [](Graphics& g) { g.BeginFill(0xFF0000); g.DrawRect(10, 20, 30, 40); g.EndFill(); }, {10, 20, 30, 40}},
      {"stroked circle", [](Graphics& g) { g.LineStyle(4); g.DrawCircle(50, 50, 10); }, {38, 38, 24, 24}},
      {"curve reaches half way to its control point",
       [](Graphics& g) { g.BeginFill(0); g.MoveTo(0, 0); g.CurveTo(50, 100, 100, 0); g.EndFill(); }, {0, 0, 100, 50}},
      {"no line and no fill paints nothing", [](Graphics& g) { g.MoveTo(0, 0); g.LineTo(50, 50); }, {}},
      {"a line after NoLine is not painted",
       [](Graphics& g) { g.LineStyle(2); g.MoveTo(0, 0); g.LineTo(10, 0); g.NoLine(); g.LineTo(100, 100); }, {-1, -1, 12, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Graphics g;
    c.draw(g);
    ExpectRect(g.Bounds(), c.want);
  }
}

// Painted parts hit; transparent parts inside the bounding box miss.
TEST(Graphics, HitTestFollowsThePaintedShape) {
  Graphics ring;  // two circles in one fill: the inner one is a hole
  ring.BeginFill(0x00FF00);
  ring.DrawCircle(50, 50, 50);
  ring.DrawCircle(50, 50, 30);
  ring.EndFill();
  Graphics triangle;
  triangle.BeginFill(0x0000FF);
  triangle.MoveTo(0, 0);
  triangle.LineTo(100, 0);
  triangle.LineTo(0, 100);  // closed by the fill
  Graphics line;
  line.LineStyle(10, 0xFF0000);
  line.MoveTo(0, 0);
  line.LineTo(100, 0);
  struct Case {
    const char* name;
    const Graphics& g;
    double x, y;
    bool hit;
  };
  // The point (10, 50) is 40 from the ring's centre, between the radii 30 and 50. The triangle
  // ends where x + y = 100, so (80, 80) is outside it though inside its box. The line's cap
  // reaches 5 past the end at 100, which takes in 104 and leaves out 106.
  const Case cases[] = {
      {"ring body", ring, 10, 50, true},        {"ring hole", ring, 50, 50, false},
      {"ring box corner", ring, 3, 3, false},   {"triangle inside", triangle, 20, 20, true},
      {"triangle far corner", triangle, 80, 80, false},
      {"stroke within half width", line, 50, 4.5, true},
      {"stroke beyond half width", line, 50, 5.5, false},
      {"round cap", line, 104, 0, true},        {"beyond the cap", line, 106, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.g.HitTest(c.x, c.y), c.hit);
  }
}

TEST(Graphics, AppendedSegmentsReportOnlyTheirArea) {
  Graphics g;
  g.LineStyle(4);
  g.MoveTo(0, 0);
  g.LineTo(100, 0);
  // The first report covers the whole drawing and sets the point from which later additions are
  // counted.
  EXPECT_TRUE(g.TakeChange().rebuilt);

  g.LineTo(100, 50);
  Graphics::Change c = g.TakeChange();
  EXPECT_FALSE(c.rebuilt);
  // The new segment runs down x = 100 from y 0 to 50. With 2 on every side that is x 98 to 102 and
  // y -2 to 52.
  ExpectRect(c.appended, {98, -2, 4, 54});

  EXPECT_TRUE(g.TakeChange().appended.Empty());  // nothing new since
  g.LineStyle(8, 0xFF0000);
  EXPECT_TRUE(g.TakeChange().appended.Empty());  // a style alone paints nothing

  // Erasing cannot be told as an added area, so it is reported as a rebuild.
  g.Clear();
  EXPECT_TRUE(g.TakeChange().rebuilt);
}

// Growing an open fill moves its closing edge: the area reaches back to
// where the fill's outline started.
TEST(Graphics, AppendingToAnOpenFillIncludesItsClosingEdge) {
  Graphics g;
  g.BeginFill(0);
  g.MoveTo(0, 0);
  g.LineTo(100, 0);
  // The result is dropped on purpose: the call only makes the next report start here.
  g.TakeChange();
  g.LineTo(100, 100);
  // The new segment alone is a strip of no width at x = 100. The closing edge from (100, 100) back
  // to (0, 0) widens the area to the full square.
  ExpectRect(g.TakeChange().appended, {0, 0, 100, 100});
}

TEST(Graphics, ChangesInvalidateTheOwningShape) {
  auto s = Make<Shape>();
  // No renderer runs here, so the flags are cleared by hand before every change under test.
  auto settle = [&] {
    s->Render().dirty = false;
    s->Render().subtreeDirty = false;
  };
  settle();
  s->Gfx().LineStyle(1);
  EXPECT_TRUE(s->Render().dirty);
  settle();
  s->Gfx().LineTo(5, 5);
  EXPECT_TRUE(s->Render().dirty);

  // A drawing assigned from elsewhere still tells this shape.
  Graphics library;
  library.BeginFill(0);
  library.DrawRect(0, 0, 10, 10);
  settle();
  // The assignment brings in the drawing but must keep the link to this shape, or the Clear below
  // would go unnoticed. The library drawing stays independent, as its bounds show at the end.
  s->Gfx() = library;
  EXPECT_TRUE(s->Render().dirty);
  settle();
  s->Gfx().Clear();
  EXPECT_TRUE(s->Render().dirty);
  ExpectRect(library.Bounds(), {0, 0, 10, 10});
}

// Shape hit tests through a rotated, scaled parent: the bounding box test
// takes the transparent corner, the painted-shape test does not.
TEST(Graphics, PaintedShapeHitThroughRotatedScaledParent) {
  Stage stage(400, 400, 24);
  auto parent = Make<Clip>();
  parent->SetXY(200, 100);
  parent->SetRotation(90);
  parent->SetScale(2, 2);
  auto tri = Make<Shape>();
  tri->Gfx().BeginFill(0xFF0000);
  tri->Gfx().MoveTo(0, 0);
  tri->Gfx().LineTo(50, 0);
  tri->Gfx().LineTo(0, 50);
  tri->Gfx().EndFill();
  parent->AddChild(tri);
  stage.Root().AddChild(parent);
  // Local (x, y) lands at (200 - 2y, 100 + 2x).
  struct Case {
    const char* name;
    double x, y;
    bool box, shape;
  };
  // Going back through the parent, (180, 120) is local (10, 10), inside since 10 + 10 is below 50.
  // (120, 180) is local (40, 40), in the 50 by 50 box but past the slanted edge. (210, 120) gives
  // y = -5, outside both.
  const Case cases[] = {
      {"inside the triangle", 180, 120, true, true},
      {"transparent corner", 120, 180, true, false},
      {"outside the box", 210, 120, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tri->HitTestPoint(c.x, c.y, false), c.box);
    EXPECT_EQ(tri->HitTestPoint(c.x, c.y, true), c.shape);
    // The parent has no drawing of its own, so its answer has to come from the triangle.
    EXPECT_EQ(parent->HitTestPoint(c.x, c.y, true), c.shape);
  }
  tri->SetVisible(false);
  EXPECT_FALSE(tri->HitTestPoint(180, 120, true));
}

}  // namespace
}  // namespace rt
