// One displayed frame of a tree of 1,000 items: timelines advancing,
// per-frame callbacks, and pointer events dispatched into the tree.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/Clip.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

// 100 tiles of a 10-frame kind, each a clip holding a shape, a moving dot
// and seven more shapes: 1,000 items, half of the tiles playing.
struct Tree {
  rt::Stage stage{1280, 720, 24};
  std::shared_ptr<rt::MovieContext> movie;
  int callbacks = 0;

  Tree() {
    auto data = std::make_shared<rt::MovieData>();
    rt::KindData box;
    box.name = "box";
    box.type = rt::Item::Type::Shape;
    box.graphics.BeginFill(0x3366CC);
    box.graphics.DrawRoundRect(0, 0, 40, 40, 8);
    box.graphics.EndFill();
    data->kinds["box"] = box;
    rt::KindData tile;
    tile.name = "tile";
    tile.frames = 10;
    for (int i = 0; i < 9; ++i) {
      rt::Placement p;
      p.id = i + 1;
      p.kind = "box";
      p.name = "part" + std::to_string(i);
      p.from = 1;
      p.to = 10;
      rt::KeyState a, b;
      a.frame = 1;
      a.matrix = rt::Matrix::Translate(i * 4, 0);
      a.tween = i == 0;  // one part moves across the timeline
      b.frame = 10;
      b.matrix = rt::Matrix::Translate(i * 4 + 20, 10);
      p.keys = {a, b};
      tile.placements.push_back(p);
    }
    data->kinds["tile"] = tile;
    movie = std::make_shared<rt::MovieContext>(data, "");
    for (int i = 0; i < 100; ++i) {
      auto t = std::static_pointer_cast<rt::Clip>(movie->Instantiate("tile"));
      t->SetName("tile" + std::to_string(i));
      t->SetXY((i % 10) * 120, (i / 10) * 70);
      if (i % 2) t->Stop();
      if (i % 10 == 0) t->OnFrame([this] { ++callbacks; });
      t->On(rt::ev::Move, [](rt::Event&) {});
      stage.Root().AddChild(t);
    }
  }
};

void BM_DisplayedFrame(benchmark::State& state) {
  Tree tree;
  for (auto _ : state) tree.stage.Tick(tree.stage.FrameMs());
  benchmark::DoNotOptimize(tree.callbacks);
}
BENCHMARK(BM_DisplayedFrame)->Unit(benchmark::kMicrosecond);

void BM_PointerMoveIntoTree(benchmark::State& state) {
  Tree tree;
  double x = 0;
  for (auto _ : state) {
    x = x > 1200 ? 0 : x + 7;
    tree.stage.PointerMove(x, 300);
  }
}
BENCHMARK(BM_PointerMoveIntoTree)->Unit(benchmark::kMicrosecond);

}  // namespace
