#include "Desktop.h"

#include <SDL.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "DesktopSound.h"
#include "DesktopWindow.h"
#include "PointerInput.h"
#include "runtime/Log.h"
#include "runtime/Script.h"
#include "runtime/Stage.h"

namespace rt {

namespace {

// Milliseconds since this process started, from the kernel's record of its
// start (clock ticks since boot); -1 when it cannot be read.
double MsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t close = stat.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Fields after the name start at 3 (state); the start time is field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

double NowMs() { return SDL_GetPerformanceCounter() * 1000.0 / SDL_GetPerformanceFrequency(); }

std::string Fixed(double v, int digits = 1) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(digits);
  s << v;
  return s.str();
}

int Run(Stage& stage, const DesktopOptions& options) {
  auto stopped = [&options] { return options.stopRequested && options.stopRequested(); };
  std::vector<ScriptCommand> commands;
  if (!options.script.empty() && !ReadScriptFile(options.script, commands)) return 2;

  DesktopWindow window(stage, options.windowed);
  if (!window.Ok()) {
    std::cerr << "velunto: " << window.Error() << "\n";
    Log::Write("desktop: " + window.Error());
    return 1;
  }
  Log::Write("desktop: " + window.Describe());
  if (stopped()) return 0;
  window.Show();
  if (stopped()) return 0;
  DesktopSound sound;
  stage.SetSound(&sound);
  stage.SetFullScreen(!options.windowed);
  if (!stopped() && options.start) options.start(stage);

  std::unique_ptr<ScriptRunner> runner;
  if (!options.script.empty()) {
    auto inShots = [dir = options.shotsDir](const std::string& file) { return dir.empty() ? file : dir + "/" + file; };
    ScriptHooks hooks;
    hooks.shot = [&window, inShots](const std::string& file) {
      std::string path = inShots(file);
      bool ok = window.SaveFrame(path);
      if (!ok) Log::Write("desktop: cannot write the screenshot " + path);
      return ok;
    };
    hooks.write = [inShots](const std::string& file, const std::string& text) {
      std::filesystem::path path(inShots(file));
      std::error_code ec;
      if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
      std::ofstream out(path, std::ios::binary);
      out << text;
      out.close();
      return static_cast<bool>(out);
    };
    hooks.screens = options.screens;
    runner = std::make_unique<ScriptRunner>(stage, std::move(commands), std::move(hooks));
  }

  PointerInput pointer;
  int exitCode = 0;
  bool quit = false, firstFrame = true;
  const double startCpu = CpuMs(), startWall = NowMs();
  double last = NowMs(), next = last;
  uint64_t frames = 0;
  while (!quit && !stopped()) {
    // Sleep until the next frame is due, waking for input and sound reports.
    double wait = next - NowMs();
    SDL_Event e;
    bool got = wait >= 1 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) != 0 : SDL_PollEvent(&e) != 0;
    while (got) {
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
        quit = true;  // window closed, SIGINT or SIGTERM
      } else if (!pointer.Handle(e, window.View(), stage) && !sound.HandleEvent(e)) {
        window.HandleEvent(e);  // keys (Escape included) do nothing
      }
      got = SDL_PollEvent(&e) != 0;
    }
    sound.Pump();
    if (quit || stopped() || stage.QuitRequested()) break;
    double now = NowMs();
    if (now < next - 0.5) continue;

    if (runner) {
      runner->Step();
      if (runner->Done()) {
        exitCode = runner->ExitCode();
        break;
      }
    }
    stage.Tick(now - last);
    last = now;
    ++frames;
    if (stage.QuitRequested()) break;
    window.SetFullScreen(stage.FullScreen());
    if (window.Draw() && firstFrame) {
      firstFrame = false;
      double ms = MsSinceProcessStart();
      if (ms >= 0) Log::Write("desktop: first frame presented " + Fixed(ms, 0) + " ms after start");
    }
    next += stage.FrameMs();
    if (next < now) next = now + stage.FrameMs();  // fell behind: do not race to catch up
  }

  double wall = NowMs() - startWall;
  Log::Write("desktop: " + std::to_string(frames) + " frames, " + std::to_string(window.Presented()) +
             " presented, " + Fixed(window.UploadedPixels() / 1e6, 2) + " Mpixels uploaded, cpu " +
             Fixed(wall > 0 ? 100.0 * (CpuMs() - startCpu) / wall : 0) + "% of one core over " +
             Fixed(wall / 1000.0) + " s");
  stage.StopAllSounds();
  stage.SetSound(nullptr);
  return exitCode;
}

}  // namespace

int RunDesktop(Stage& stage, const DesktopOptions& options) {
  // Touches are handled as touches; SDL's mouse copies of them would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A full-screen window stays up when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The program's own handlers answer SIGHUP, SIGTERM and SIGINT (see
  // DesktopOptions::stopRequested). Without them SDL turns SIGINT and SIGTERM
  // into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.stopRequested ? "1" : "0");
  if (options.stopRequested && options.stopRequested()) return 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "velunto: cannot start the display: " << SDL_GetError() << "\n";
    Log::Write(std::string("desktop: cannot start the display: ") + SDL_GetError());
    return 1;
  }
  int code = Run(stage, options);
  SDL_Quit();
  return code;
}

}  // namespace rt
