// Rendering cost of a screen-like scene at 1920x1080: 300 rounded tiles, 100
// of them labelled, on a 1280x720 stage shown at scale 1.5.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

// The constructor builds the tiles and draws them once, so a benchmark starts from a picture
// already on the frame and later renders have just the changes to repaint.
struct Scene {
  Stage stage{1280, 720, 24};
  // 1.5 maps the stage exactly onto the frame: 1280 * 1.5 = 1920 and 720 * 1.5 = 1080.
  Renderer renderer{1920, 1080, 1.5, 0, 0};
  Clip* tile = nullptr;  // one that moves

  Scene() {
    for (int i = 0; i < 300; ++i) {
      auto clip = Make<Clip>();
      auto box = Make<Shape>();
      box->Gfx().LineStyle(2, 0x334455);
      box->Gfx().BeginFill(0x3388CC + (i % 7) * 0x10);
      box->Gfx().DrawRoundRect(0, 0, 56, 40, 8);
      box->Gfx().EndFill();
      clip->AddChild(box);
      // The label goes in after the box, which makes it child 1 of its clip; BM_OneLabelChanges
      // relies on that index.
      if (i % 3 == 0) {
        auto label = Make<TextField>();
        label->SetBox(56, 40);
        TextStyle style;
        style.size = 22;
        style.align = TextStyle::Align::Center;
        style.color = 0xFFFFFF;
        label->SetStyle(style);
        label->SetText(std::to_string(i % 20));
        clip->AddChild(label);
      }
      clip->SetXY(8 + (i % 20) * 64, 8 + (i / 20) * 48);
      auto* added = static_cast<Clip*>(stage.Root().AddChild(clip));
      // 147 divides by 3, so this tile has a label. It stands in column 7 of row 7, at (456, 344),
      // with neighbours on all sides.
      if (i == 147) tile = added;
    }
    renderer.Render(stage);
  }
};

// Reports the mean area of the rectangles Render returned, in pixels per iteration, or 0 when no
// iteration ran.
void Repainted(benchmark::State& state, double pixels, int64_t frames) {
  state.counters["px_per_frame"] = frames ? pixels / frames : 0;
}

void BM_FullRedraw(benchmark::State& state) {
  Scene s;
  double px = 0;
  for (auto _ : state) {
    // Without this the unchanged scene would leave nothing to repaint after the first frame.
    s.renderer.Invalidate();
    for (const Rect& r : s.renderer.Render(s.stage)) px += r.w * r.h;
  }
  Repainted(state, px, state.iterations());
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// A dragged tile: it moves a few units each frame.
void BM_OneTileMoves(benchmark::State& state) {
  Scene s;
  double px = 0, x = s.tile->X();
  int step = 0;
  for (auto _ : state) {
    // Offsets are taken from the starting x, so the tile stays within 57 units of it: 19 steps of
    // 3, then a jump back to 0.
    s.tile->SetXY(x + (step % 20) * 3, s.tile->Y());
    ++step;
    for (const Rect& r : s.renderer.Render(s.stage)) px += r.w * r.h;
  }
  Repainted(state, px, state.iterations());
}
BENCHMARK(BM_OneTileMoves)->Unit(benchmark::kMillisecond);

// Nothing changes between renders, so this is the cost of finding that out.
void BM_StaticFrame(benchmark::State& state) {
  Scene s;
  double px = 0;
  for (auto _ : state)
    for (const Rect& r : s.renderer.Render(s.stage)) px += r.w * r.h;
  Repainted(state, px, state.iterations());
}
BENCHMARK(BM_StaticFrame)->Unit(benchmark::kMicrosecond);

// A label's text changes every frame (a counter on screen).
void BM_OneLabelChanges(benchmark::State& state) {
  Scene s;
  // Child 0 is the box and child 1 the label; the cast holds because the scene picked a labelled
  // tile.
  auto* label = static_cast<TextField*>(s.tile->ChildAt(1));
  double px = 0;
  int n = 0;
  for (auto _ : state) {
    // Runs from 0 to 99 and round again, so consecutive frames differ in text and the label has to
    // be redrawn.
    label->SetText(std::to_string(n++ % 100));
    for (const Rect& r : s.renderer.Render(s.stage)) px += r.w * r.h;
  }
  Repainted(state, px, state.iterations());
}
BENCHMARK(BM_OneLabelChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rt
