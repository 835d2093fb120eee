// A copy pulled out of the tray and dragged across the busiest copy-filling
// screen (20 tiles, 19 places) on its generated movie: the time of one
// pointer event (dispatch, hit tests, the mechanic's work) and of one
// displayed frame during the drag (timelines, the copy following the
// pointer, repaint of the changed region). Runs in the build folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Codes/LessonScreen.h"
#include "Codes/Registration.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Takes a copy because nth_element reorders its input. An even count gives the upper of the two
// middle values: of 4 sorted values, the one at index 2.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The middle of an item's bounds, used below as the stage position for pointer events.
rt::Point CentreOf(const rt::Item* item) {
  const rt::Rect b = item->GetBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// An iteration is one whole drag: a press, 48 moves and a release, with a frame run and repainted
// after each of these events. The restart button is then clicked so that the next drag finds the
// same screen.
void BM_CopyDragOnTheBusiestCopyScreen(benchmark::State& state) {
  rt::Stage stage(1280, 720, 24);
  rt::ClassRegistry registry;
  Codes::RegisterClasses(registry);
  Velunto::Common& common = Velunto::Common::getInstance();
  // Common is one shared instance, so it is reset and given its folders before the movie that
  // belongs to them is loaded.
  common.Reset();
  common.contentDir = "Volume7/";
  common.mainDir = "Volume7/lession12/";
  auto holder = rt::Holder::Create();
  stage.Root().AddChild(holder);
  holder->Load("Volume7/lession12/game6.vmv");
  // The holder's content is looked up after these frames, which let the load finish and the screen
  // start.
  for (int i = 0; i < 5; ++i) stage.Tick(stage.FrameMs());
  auto* screen = dynamic_cast<Codes::LessonScreen*>(holder->Content().get());
  rt::Item* tile = screen ? screen->Child("btn0") : nullptr;
  rt::Item* place = screen ? screen->Child("area18") : nullptr;
  rt::Item* restart = screen ? screen->Child("btnRestart") : nullptr;
  if (!tile || !place || !restart) {
    state.SkipWithError("lession12/game6 with btn0, area18 and btnRestart not found (run in the build folder)");
    return;
  }
  rt::Renderer renderer(1280, 720);
  // Paints the whole screen once now, so the first timed frame repaints changes and not
  // everything.
  renderer.Render(stage);
  const rt::Point from = CentreOf(tile), to = CentreOf(place);
  constexpr int kMoves = 48;
  std::vector<double> events, frames;
  // Runs the function and returns the wall time it took, in microseconds.
  auto timed = [](auto&& fn) {
    const auto t0 = Clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  };
  auto frame = [&] {
    frames.push_back(timed([&] {
      stage.Tick(stage.FrameMs());
      benchmark::DoNotOptimize(renderer.Render(stage));
    }));
  };
  for (auto _ : state) {
    double total = 0;
    // Brings the pointer over the tile before the press; this move is left out of the figures.
    stage.PointerMove(from.x, from.y);
    events.push_back(timed([&] { stage.PointerDown(from.x, from.y); }));
    total += events.back();
    frame();
    total += frames.back();
    for (int k = 1; k <= kMoves; ++k) {
      // Even steps along a straight line: k = 24 is halfway, and k = 48 lands exactly on the
      // centre of the place.
      const double x = from.x + (to.x - from.x) * k / kMoves, y = from.y + (to.y - from.y) * k / kMoves;
      events.push_back(timed([&] { stage.PointerMove(x, y); }));
      frame();
      total += events.back() + frames.back();
    }
    events.push_back(timed([&] { stage.PointerUp(to.x, to.y); }));
    frame();
    total += events.back() + frames.back();
    // The total is in microseconds, while SetIterationTime takes seconds.
    state.SetIterationTime(total / 1e6);
    // A drag that made no copy would time an empty gesture, so the run is reported as an error
    // instead.
    auto* host = screen->ChildAs<rt::Clip>("host");
    if (!host || host->NumChildren() == 0) {
      state.SkipWithError("the press made no copy");
      break;
    }
    // Back to a full tray, outside the figures.
    const rt::Point r = CentreOf(restart);
    stage.PointerMove(r.x, r.y);
    stage.PointerDown(r.x, r.y);
    stage.PointerUp(r.x, r.y);
    // Runs and paints the restart here, so its repaint isn't charged to the next drag's first
    // frame.
    stage.Tick(stage.FrameMs());
    renderer.Render(stage);
  }
  state.counters["median_event_us"] = Median(events);
  state.counters["median_frame_us"] = Median(frames);
  // 48 moves plus the press and the release make 50.
  state.counters["events_per_drag"] = kMoves + 2;
}
// Manual time makes the reported figure the sum passed to SetIterationTime, which keeps the
// restart click out of it.
BENCHMARK(BM_CopyDragOnTheBusiestCopyScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
