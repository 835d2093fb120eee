// Painted-shape hit tests through a rotated, scaled parent.
#include <benchmark/benchmark.h>

#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace rt {
namespace {

// Both shapes sit under one rotated and unevenly scaled clip, so a stage point has to be taken
// back through that transform before it can be compared with the shape's own geometry.
struct HitScene {
  Stage stage{1280, 720, 24};
  // Borrowed pointers: the stage's tree holds the shapes, so they are good as long as this scene
  // lives.
  Shape* ring = nullptr;
  Shape* drawing = nullptr;

  HitScene() {
    auto parent = Make<Clip>();
    parent->SetXY(400, 300);
    parent->SetRotation(30);
    parent->SetScale(1.5, 0.8);
    auto r = Make<Shape>();
    r->Gfx().LineStyle(3, 0);
    r->Gfx().BeginFill(0xFFCC00);
    r->Gfx().DrawCircle(0, 0, 60);
    // A second circle inside the same fill leaves a hole, so the centre counts as unpainted and
    // the painted band runs from radius 30 to 60.
    r->Gfx().DrawCircle(0, 0, 30);
    r->Gfx().EndFill();
    ring = static_cast<Shape*>(parent->AddChild(r));
    // A free-hand line of 500 segments, as a drawing board makes.
    auto d = Make<Shape>();
    d->Gfx().LineStyle(6, 0x0000FF);
    d->Gfx().MoveTo(0, 0);
    // A sawtooth 400 units wide: y climbs by 2 to 78, then drops to 0 at each 40th point.
    for (int i = 1; i <= 500; ++i) d->Gfx().LineTo(i * 0.8, (i % 40) * 2.0);
    drawing = static_cast<Shape*>(parent->AddChild(d));
    stage.Root().AddChild(parent);
  }
};

void BM_HitShapeRing(benchmark::State& state) {
  HitScene s;
  // Local (45, 0) is midway across the painted band and (0, 0) is in the hole.
  Point in = s.ring->LocalToGlobal({45, 0}), hole = s.ring->LocalToGlobal({0, 0});
  bool ok = s.ring->HitTestPoint(in.x, in.y, true) && !s.ring->HitTestPoint(hole.x, hole.y, true);
  if (!ok) state.SkipWithError("ring hit test gives wrong answers");
  int n = 0;
  for (auto _ : state) {
    // Alternates the two answers, hole first, so the figure averages a hit and a miss.
    const Point& p = (n++ & 1) ? in : hole;
    benchmark::DoNotOptimize(s.ring->HitTestPoint(p.x, p.y, true));
  }
}
BENCHMARK(BM_HitShapeRing);

void BM_HitBoundingBox(benchmark::State& state) {
  HitScene s;
  Point p = s.ring->LocalToGlobal({45, 0});
  for (auto _ : state) benchmark::DoNotOptimize(s.ring->HitTestPoint(p.x, p.y, false));
}
BENCHMARK(BM_HitBoundingBox);

void BM_HitDrawingOf500Segments(benchmark::State& state) {
  HitScene s;
  // At x = 200 the line is at y = 20 (i = 250), and its nearest peak, (191.2, 78), is farther off
  // than half the line width of 6.
  Point miss = s.drawing->LocalToGlobal({200, 79});  // inside the box, off the line
  for (auto _ : state) benchmark::DoNotOptimize(s.drawing->HitTestPoint(miss.x, miss.y, true));
}
BENCHMARK(BM_HitDrawingOf500Segments);

// The drop-target search of a release: the innermost painted item under the
// pointer in a screen of 300 tiles.
void BM_ItemAtAmong300Tiles(benchmark::State& state) {
  Stage stage(1280, 720, 24);
  for (int i = 0; i < 300; ++i) {
    auto clip = Make<Clip>();
    auto box = Make<Shape>();
    box->Gfx().BeginFill(0x3388CC);
    box->Gfx().DrawRoundRect(0, 0, 56, 40, 8);
    clip->AddChild(box);
    clip->SetXY(8 + (i % 20) * 64, 8 + (i / 20) * 48);
    stage.Root().AddChild(clip);
  }
  // The point lies in the first tile, which covers 8 to 64 across and 8 to 48 down.
  for (auto _ : state) benchmark::DoNotOptimize(stage.ItemAt(30, 20));
}
BENCHMARK(BM_ItemAtAmong300Tiles);

}  // namespace
}  // namespace rt
