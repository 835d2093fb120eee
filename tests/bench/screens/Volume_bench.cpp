// Every screen of the generated volume, as the program shows it, on a
// 1920x1080 frame (the 1280x720 stage at scale 1.5). Prints, slowest ten
// first:
//   - made and started: the items of the movie made from the file already
//     read, put on the stage and the first frame run (timelines, the screen
//     class's start), the median of three;
//   - the first full redraw of that screen at 1920x1080 (median of three);
//   - on the ten screens slowest to redraw, one piece dragged: it moves a
//     few units each frame, the frame run and the changed part repainted.
// Then the home screen left alone, its intro animation running: the time a
// frame takes and the pixels it repaints. Then a drawing of 10,000
// segments: redrawn whole, and one more segment each frame. Times are the
// thread's CPU time (on a shared machine the wall clock also counts the
// other programs' turns). Plain timing, no
// thresholds: run `volume_bench` in the build folder (it reads Volume7/
// there).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Codes/Registration.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieJson.h"
#include "runtime/PointerEvent.h"
#include "runtime/Renderer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

namespace fs = std::filesystem;
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double Ms(const std::function<void()>& fn) {
  const double t0 = ThreadMs();
  fn();
  return ThreadMs() - t0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int CountItems(const rt::Item& it) {
  int n = 1;
  if (auto* c = dynamic_cast<const rt::Clip*>(&it))
    for (auto& ch : c->Children()) n += CountItems(*ch);
  return n;
}

struct Screen {
  std::string path;
  int items = 0;
  double startMs = 0, redrawMs = 0;
  double dragMedianMs = 0, dragMostMs = 0;
  std::string piece;
};

// A screen movie on the stage: made from the data, started, and taken away
// again (with its movie unloaded) when this goes.
struct Shown {
  rt::Stage& stage;
  std::shared_ptr<rt::MovieContext> movie;
  std::shared_ptr<rt::Item> top;
  Shown(rt::Stage& s, const std::shared_ptr<rt::MovieData>& data, const std::string& dir) : stage(s) {
    movie = std::make_shared<rt::MovieContext>(data, dir);
    top = movie->Instantiate(data->top);
    if (top) stage.Root().AddChild(top);
    stage.Tick(stage.FrameMs());
  }
  ~Shown() {
    if (top) stage.Root().RemoveChild(top.get());
    movie->Unload();
    stage.Tick(stage.FrameMs());
  }
};

// The piece a child would drag: the front-most of the screen's own visible
// clips named "btn" and a number (the tiles and pieces), else the front-most
// clip no larger than 300 units either way that is none of the shell's
// buttons.
rt::Item* PieceOf(rt::Item* top) {
  auto* clip = dynamic_cast<rt::Clip*>(top);
  if (!clip) return nullptr;
  auto numbered = [](const std::string& n) {
    return n.size() > 3 && n.rfind("btn", 0) == 0 &&
           std::all_of(n.begin() + 3, n.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto shell = [](const std::string& n) {
    for (const char* b : {"btnNext", "btnPrev", "btnCheck", "btnReturn", "btnRestart", "btnIntro", "btnBack"})
      if (n == b) return true;
    return false;
  };
  rt::Item* fallback = nullptr;
  for (int i = clip->NumChildren(); i-- > 0;) {
    rt::Item* c = clip->ChildAt(i);
    const rt::Rect b = c->GetBounds();
    if (!dynamic_cast<rt::Clip*>(c) || !c->Visible() || b.Empty()) continue;
    if (numbered(c->Name())) return c;
    if (!fallback && !shell(c->Name()) && b.w <= 300 && b.h <= 300) fallback = c;
  }
  return fallback;
}

void PrintTable(const char* title, std::vector<Screen> screens, double Screen::*by, size_t n) {
  std::sort(screens.begin(), screens.end(), [by](const Screen& a, const Screen& b) { return a.*by > b.*by; });
  std::printf("\n%s\n", title);
  std::printf("  %-36s %6s %12s %14s\n", "movie", "items", "started (ms)", "redrawn (ms)");
  for (size_t i = 0; i < std::min(n, screens.size()); ++i)
    std::printf("  %-36s %6d %12.2f %14.2f\n", screens[i].path.c_str(), screens[i].items, screens[i].startMs,
                screens[i].redrawMs);
}

}  // namespace

int main() {
  rt::Log::SetEcho(false);
  rt::Stage stage(1280, 720, 24);
  rt::ClassRegistry registry;
  Codes::RegisterClasses(registry);
  Velunto::Common& common = Velunto::Common::getInstance();
  common.Reset();
  common.contentDir = "Volume7/";
  rt::Renderer renderer(1920, 1080, 1.5, 0, 0);

  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator("Volume7", ec))
    if (e.path().extension() == rt::kMovieExt) paths.push_back(e.path().string());
  if (fs::exists(std::string("Index") + rt::kMovieExt)) paths.push_back(std::string("Index") + rt::kMovieExt);
  std::sort(paths.begin(), paths.end());
  if (paths.empty()) {
    std::fprintf(stderr, "volume_bench: no movies under Volume7/ (run it in the build folder)\n");
    return 1;
  }

  std::vector<Screen> screens;
  int unreadable = 0;
  for (const std::string& path : paths) {
    rt::MovieJson::Result read = rt::MovieJson::Read(path);
    if (!read) {
      ++unreadable;
      continue;
    }
    const std::string dir = fs::path(path).parent_path().string() + "/";
    common.mainDir = dir;
    Screen s;
    s.path = path;
    std::vector<double> starts, redraws;
    for (int run = 0; run < 3; ++run) {
      std::unique_ptr<Shown> shown;
      starts.push_back(Ms([&] { shown = std::make_unique<Shown>(stage, read.movie, dir); }));
      redraws.push_back(Ms([&] {
        renderer.Invalidate();
        renderer.Render(stage);
      }));
      if (shown->top) s.items = CountItems(*shown->top);
    }
    renderer.Render(stage);
    s.startMs = Median(starts);
    s.redrawMs = Median(redraws);
    screens.push_back(s);
  }

  // One piece dragged on the ten screens slowest to redraw.
  std::sort(screens.begin(), screens.end(), [](const Screen& a, const Screen& b) { return a.redrawMs > b.redrawMs; });
  for (size_t i = 0; i < std::min<size_t>(10, screens.size()); ++i) {
    Screen& s = screens[i];
    rt::MovieJson::Result read = rt::MovieJson::Read(s.path);
    const std::string dir = fs::path(s.path).parent_path().string() + "/";
    common.mainDir = dir;
    Shown shown(stage, read.movie, dir);
    for (int k = 0; k < 12; ++k) stage.Tick(stage.FrameMs());
    renderer.Invalidate();
    renderer.Render(stage);
    rt::Item* piece = PieceOf(shown.top.get());
    if (!piece) continue;
    s.piece = piece->Name();
    const double x = piece->X(), y = piece->Y();
    std::vector<double> frames;
    for (int k = 1; k <= 48; ++k) {
      frames.push_back(Ms([&] {
        piece->SetXY(x + (k % 24) * 4, y + (k % 24) * 2);
        stage.Tick(stage.FrameMs());
        renderer.Render(stage);
      }));
    }
    s.dragMedianMs = Median(frames);
    s.dragMostMs = *std::max_element(frames.begin(), frames.end());
  }

  std::printf("%zu movies of the volume made, started and drawn at 1920x1080 (%d unreadable)\n", screens.size(),
              unreadable);
  std::vector<double> starts;
  for (const Screen& s : screens) starts.push_back(s.startMs);
  std::printf("made and started: median %.2f ms, slowest %.2f ms\n", Median(starts),
              *std::max_element(starts.begin(), starts.end()));
  PrintTable("slowest to make and start:", screens, &Screen::startMs, 10);
  PrintTable("slowest to redraw whole at 1920x1080:", screens, &Screen::redrawMs, 10);
  std::printf("\none piece dragged (moved each frame; frame run and repainted), on those ten:\n");
  std::printf("  %-36s %-16s %12s %10s\n", "movie", "piece", "median (ms)", "most (ms)");
  for (size_t i = 0; i < std::min<size_t>(10, screens.size()); ++i) {
    const Screen& s = screens[i];
    if (s.piece.empty()) continue;
    std::printf("  %-36s %-16s %12.2f %10.2f\n", s.path.c_str(), s.piece.c_str(), s.dragMedianMs, s.dragMostMs);
  }

  // The screens named for what they hold: the copy filling of 20 tiles and
  // 19 places, the colouring of 48 regions, and the building screen with the
  // most pieces after a click on its tray button (btnMenu), as a child opens
  // the tray.
  {
    auto numbered = [](const std::string& n) {
      return n.size() > 3 && n.rfind("btn", 0) == 0 &&
             std::all_of(n.begin() + 3, n.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::function<int(const rt::Item&)> pieces = [&](const rt::Item& it) {
      int n = numbered(it.Name()) ? 1 : 0;
      if (auto* c = dynamic_cast<const rt::Clip*>(&it))
        for (auto& ch : c->Children()) n += pieces(*ch);
      return n;
    };
    std::string building;
    int most = 0;
    for (const Screen& sc : screens) {
      rt::MovieJson::Result read = rt::MovieJson::Read(sc.path);
      const std::string dir = fs::path(sc.path).parent_path().string() + "/";
      common.mainDir = dir;
      Shown shown(stage, read.movie, dir);
      auto* top = dynamic_cast<rt::Clip*>(shown.top.get());
      if (!top || !top->HasChild("btnMenu")) continue;
      if (int n = pieces(*top); n > most) {
        most = n;
        building = sc.path;
      }
    }
    struct Named {
      std::string path, what;
      bool openTray;
    };
    const Named named[] = {{"Volume7/lession12/game6.vmv", "20 tiles, 19 places", false},
                           {"Volume7/lession28/game6.vmv", "48 colouring regions", false},
                           {building, std::to_string(most) + " building pieces, btnMenu clicked", true}};
    std::printf("\nnamed screens at 1920x1080: redrawn whole (median of 3), one piece dragged a frame (median of 48)\n");
    for (const Named& n : named) {
      rt::MovieJson::Result read = rt::MovieJson::Read(n.path);
      if (!read) continue;
      const std::string dir = fs::path(n.path).parent_path().string() + "/";
      common.mainDir = dir;
      Shown shown(stage, read.movie, dir);
      auto* top = dynamic_cast<rt::Clip*>(shown.top.get());
      if (n.openTray && top && top->Child("btnMenu")) {
        rt::PointerEvent click(rt::ev::Click, 0, 0);
        top->Child("btnMenu")->Dispatch(click);
      }
      for (int k = 0; k < 24; ++k) stage.Tick(stage.FrameMs());
      std::vector<double> whole, frames;
      for (int run = 0; run < 3; ++run)
        whole.push_back(Ms([&] {
          renderer.Invalidate();
          renderer.Render(stage);
        }));
      rt::Item* piece = PieceOf(top);
      if (piece) {
        const double x = piece->X(), y = piece->Y();
        for (int k = 1; k <= 48; ++k)
          frames.push_back(Ms([&] {
            piece->SetXY(x + (k % 24) * 4, y + (k % 24) * 2);
            stage.Tick(stage.FrameMs());
            renderer.Render(stage);
          }));
      }
      std::printf("  %-36s %-32s %8.2f ms %8.2f ms (%s)\n", n.path.c_str(), n.what.c_str(), Median(whole),
                  Median(frames), piece ? piece->Name().c_str() : "no piece");
    }
  }

  // The home screen left alone: its intro animation (the cloud bobbing)
  // ticked and repainted frame after frame, as the desktop loop does when
  // nothing else happens.
  if (fs::exists(std::string("Index") + rt::kMovieExt)) {
    rt::MovieJson::Result read = rt::MovieJson::Read(std::string("Index") + rt::kMovieExt);
    if (read) {
      const std::string dir = fs::path(std::string("Index") + rt::kMovieExt).parent_path().string() + "/";
      common.mainDir = dir;
      Shown shown(stage, read.movie, dir);
      for (int k = 0; k < 24; ++k) stage.Tick(stage.FrameMs());
      renderer.Invalidate();
      renderer.Render(stage);
      std::vector<double> frames;
      double pixels = 0;
      int still = 0, rectangles = 0;
      constexpr int kFrames = 96;
      for (int k = 0; k < kFrames; ++k) {
        std::vector<rt::Rect> rects;
        frames.push_back(Ms([&] {
          stage.Tick(stage.FrameMs());
          rects = renderer.Render(stage);
        }));
        for (const rt::Rect& r : rects) pixels += r.w * r.h;
        still += rects.empty();
        rectangles += static_cast<int>(rects.size());
      }
      std::printf("\nthe home screen idle at 1920x1080 (its intro animation), %d frames: %.3f ms a frame (median), "
                  "%.3f ms on average, %.3f ms at most; a frame repaints %.0f pixels in %.1f rectangles on average; %d frames repaint nothing\n",
                  kFrames, Median(frames), std::accumulate(frames.begin(), frames.end(), 0.0) / kFrames,
                  *std::max_element(frames.begin(), frames.end()), pixels / kFrames,
                  double(rectangles) / kFrames, still);
    }
  }

  // A drawing board of 10,000 segments: a random walk of 4-unit lines over
  // the stage.
  {
    auto board = rt::Make<rt::Shape>();
    board->Gfx().LineStyle(4, 0x2255CC);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-12, 12);
    double px = 640, py = 360;
    board->Gfx().MoveTo(px, py);
    for (int i = 0; i < 10000; ++i) {
      px = std::clamp(px + step(random), 0.0, 1280.0);
      py = std::clamp(py + step(random), 0.0, 720.0);
      board->Gfx().LineTo(px, py);
    }
    stage.Root().AddChild(board);
    std::vector<double> whole, more;
    const double first = Ms([&] { renderer.Render(stage); });
    for (int run = 0; run < 5; ++run)
      whole.push_back(Ms([&] {
        renderer.Invalidate();
        renderer.Render(stage);
      }));
    for (int i = 0; i < 48; ++i)
      more.push_back(Ms([&] {
        px = std::clamp(px + step(random), 0.0, 1280.0);
        py = std::clamp(py + step(random), 0.0, 720.0);
        board->Gfx().LineTo(px, py);
        stage.Tick(stage.FrameMs());
        renderer.Render(stage);
      }));
    std::printf("\na drawing of 10,000 segments at 1920x1080: first drawn %.2f ms, redrawn whole %.2f ms (median of "
                "5), one more segment a frame %.2f ms (median of 48)\n",
                first, Median(whole), Median(more));
    stage.Root().RemoveChild(board.get());
  }
  return 0;
}
