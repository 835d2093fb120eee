// Loading a movie of 1,000 display items: reading the text, making the items,
// and both together through a holder as the program does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/Holder.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieJson.h"
#include "runtime/Stage.h"

using namespace rt;

namespace {

// A screen-like movie: 250 number tiles (a clip with a rounded box and a
// text field: three items each) and 250 plain shapes, placed in the top clip:
// 1,000 items under the top clip.
MovieData ThousandItems() {
  MovieData m;
  m.top = "main";
  KindData bg;
  bg.name = "bg";
  bg.type = Item::Type::Shape;
  bg.graphics.LineStyle(2, 0x333333);
  bg.graphics.BeginFill(0xFFCC00);
  bg.graphics.DrawRoundRect(0, 0, 60, 60, 10);
  bg.graphics.EndFill();
  m.kinds["bg"] = bg;
  KindData txt;
  txt.name = "txt";
  txt.type = Item::Type::Text;
  txt.text = "7";
  txt.width = 60;
  txt.height = 60;
  txt.style.align = TextStyle::Align::Center;
  m.kinds["txt"] = txt;
  KindData tile;
  tile.name = "btn_Num";
  tile.frames = 2;
  tile.actions[1] = {FrameAction{FrameAction::Op::Stop, "", 0}};
  for (int i = 0; i < 2; ++i) {
    Placement p;
    p.id = i + 1;
    p.kind = i == 0 ? "bg" : "txt";
    p.name = i == 0 ? "bg" : "txt";
    p.from = 1;
    p.to = 2;
    p.keys = {KeyState{}};
    tile.placements.push_back(p);
  }
  m.kinds["btn_Num"] = tile;
  KindData main;
  main.name = "main";
  main.frames = 24;
  for (int i = 0; i < 500; ++i) {
    Placement p;
    p.id = i + 1;
    p.kind = i % 2 == 0 ? "btn_Num" : "bg";
    p.name = (i % 2 == 0 ? "btn" : "deco") + std::to_string(i / 2);
    p.from = 1;
    p.to = 24;
    KeyState a, b;
    a.frame = 1;
    a.matrix = Matrix::Translate(i % 25 * 70.0, i / 25 * 70.0);
    a.tween = true;
    b.frame = 24;
    b.matrix = Matrix::Translate(i % 25 * 70.0 + 5, i / 25 * 70.0) * Matrix::Scale(1.5, 1.5);
    p.keys = {a, b};
    main.placements.push_back(p);
  }
  m.kinds["main"] = main;
  return m;
}

int CountItems(const Item& it) {
  int n = 1;
  if (auto* c = dynamic_cast<const Clip*>(&it))
    for (auto& ch : c->Children()) n += CountItems(*ch);
  return n;
}

const std::string& Text() {
  static const std::string text = MovieJson::Write(ThousandItems());
  return text;
}

void BM_Parse(benchmark::State& state) {
  for (auto _ : state) {
    auto r = MovieJson::Parse(Text());
    benchmark::DoNotOptimize(r.movie);
  }
  state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Instantiate(benchmark::State& state) {
  auto data = MovieJson::Parse(Text()).movie;
  int items = 0;
  for (auto _ : state) {
    auto movie = std::make_shared<MovieContext>(data, "");
    auto top = movie->Instantiate("main");
    items = CountItems(*top) - 1;
    benchmark::DoNotOptimize(top);
  }
  state.counters["items"] = items;
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
  MovieData m = ThousandItems();
  for (auto _ : state) benchmark::DoNotOptimize(MovieJson::Write(m));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

// The whole load as the program sees it: read the file, parse, make the
// items and add the top clip to a holder on the stage.
void BM_HolderLoad(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / ("load_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / (std::string("screen") + kMovieExt)).string();
  std::ofstream(path, std::ios::binary) << Text();
  Stage stage(1920, 1080, 24);
  int items = 0;
  for (auto _ : state) {
    auto holder = Holder::Create();
    stage.Root().AddChild(holder);
    holder->Load(path, [&](Clip& top) { items = CountItems(top) - 1; });
    stage.RunTasks();
    holder->Unload();
    stage.Root().RemoveChild(holder.get());
  }
  state.counters["items"] = items;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HolderLoad)->Unit(benchmark::kMillisecond);

}  // namespace
