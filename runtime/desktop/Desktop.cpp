#include "Desktop.h"

#include <SDL.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "DesktopSound.h"
#include "DesktopWindow.h"
#include "PointerInput.h"
#include "QuitChord.h"
#include "runtime/HeadlessSound.h"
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

// A second after the last change on the screen (or input), a still screen
// wakes the loop only this often.
constexpr double kQuietAfterMs = 1000;
constexpr double kQuietWakeMs = 250;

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

  DesktopWindow window(stage, options.windowed, options.kiosk);
  if (!window.Ok()) {
    std::cerr << "velunto: " << window.Error() << "\n";
    Log::Write("desktop: " + window.Error());
    return 1;
  }
  Log::Write("desktop: " + window.Describe());
  if (stopped()) return 0;
  if (options.hideCursor) SDL_ShowCursor(SDL_DISABLE);
  // Muted, nothing reaches the audio device: sounds run on the stage's clock
  // for their real length and end as they would have.
  std::unique_ptr<SoundSystem> muted;
  std::unique_ptr<DesktopSound> device;
  if (options.mute) {
    muted = std::make_unique<HeadlessSound>(stage);
    stage.SetSound(muted.get());
    Log::Write("sound: muted; sounds play silently on the program's clock");
  } else {
    device = std::make_unique<DesktopSound>();
    stage.SetSound(device.get());
  }
  stage.SetFullScreen(!options.windowed || options.kiosk);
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
  QuitChord chord;
  int exitCode = 0;
  bool quit = false, shown = false, complete = false;
  const double startCpu = CpuMs(), startWall = NowMs();
  double last = NowMs(), next = last;
  // The last frame that showed a change, or input: a second after it the
  // loop wakes only every kQuietWakeMs and then runs the frames that fell
  // due one after another, until a frame shows a change or input comes.
  double lastChange = last, lastWake = last;
  uint64_t frames = 0;
  auto isReady = [&options] { return !options.ready || options.ready(); };
  bool ready = isReady();
  while (!quit && !stopped()) {
    // Sleep until the next frame is due, waking for input and sound reports.
    // Until the screen asked for is ready, frames follow each other at once.
    const bool quiet = ready && !runner && NowMs() - lastChange >= kQuietAfterMs;
    double wait = !ready ? 0 : quiet ? std::max(next, lastWake + kQuietWakeMs) - NowMs() : next - NowMs();
    SDL_Event e;
    bool got = wait >= 1 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) != 0 : SDL_PollEvent(&e) != 0;
    lastWake = NowMs();
    if (got) lastChange = lastWake;
    while (got) {
      const bool closing = e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
      if (closing && options.kiosk) {
        Log::Write("desktop: kiosk: closing the window is refused; hold Ctrl+Alt+Q for two seconds to quit");
      } else if (closing) {
        quit = true;  // window closed, SIGINT or SIGTERM
      } else if (!pointer.Handle(e, window.View(), stage) && !(device && device->HandleEvent(e))) {
        if (options.kiosk) chord.Handle(e, NowMs());
        window.HandleEvent(e);  // other keys (Escape included) do nothing
      }
      // Taken without pumping the window system again (SDL_PollEvent would).
      got = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }
    if (device) device->Pump();
    if (chord.Due(NowMs())) {
      Log::Write("desktop: kiosk: Ctrl+Alt+Q held; quitting");
      break;
    }
    if (quit || stopped() || stage.QuitRequested()) break;
    double now = NowMs();
    if (ready && now < next - 0.5) continue;

    // One frame; after a quiet sleep, every frame that fell due (at most a
    // second of them), each on its share of the time.
    int due = 1;
    if (ready && quiet) due = std::clamp(static_cast<int>((now - next) / stage.FrameMs()) + 1, 1, static_cast<int>(stage.Fps()));
    const double step = (now - last) / due;
    for (int k = 0; k < due; ++k) {
      if (runner && ready) {
        runner->Step();
        if (runner->Done()) {
          exitCode = runner->ExitCode();
          quit = true;
          break;
        }
      }
      // Before the first frame is shown the stage runs on its own frame time,
      // as fast as it goes.
      stage.Tick(ready ? step : stage.FrameMs());
      ++frames;
      if (stage.QuitRequested()) break;
      if (!ready) {
        // At most a minute of the stage's time, or kReadyTimeoutMs of ours.
        ready = isReady() || now - startWall >= DesktopOptions::kReadyTimeoutMs ||
                static_cast<double>(frames) >= 60 * stage.Fps();
        if (!ready) break;
        if (!isReady()) Log::Write("desktop: the screen is not ready after " + Fixed(now - startWall, 0) + " ms; showing it");
        now = NowMs();
        next = now;
        lastChange = now;
      }
      if (!shown) {
        window.Show();  // mapped only now: it opens on the screen asked for
        shown = true;
      }
      window.SetFullScreen(stage.FullScreen());
      if (window.Draw()) {
        lastChange = now;
        if (window.Presented() == 1) {
          double ms = MsSinceProcessStart();
          if (ms >= 0) Log::Write("desktop: first frame presented " + Fixed(ms, 0) + " ms after start");
        }
        if (!complete && isReady()) {
          complete = true;
          double ms = MsSinceProcessStart();
          if (ms >= 0) Log::Write("desktop: screen complete, presented " + Fixed(ms, 0) + " ms after start");
        }
        break;  // shown now: the frames after it come on time
      }
    }
    last = now;
    if (quit || stage.QuitRequested()) break;
    next += stage.FrameMs() * due;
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
