// Prints what the closing and the reopening of the audio device cost on SDL's
// dummy driver (not a test; CTest does not run it):
//   - Pump's call that closes the device (the closing itself runs on a thread),
//   - Play after a quiet spell, from the request until the sound plays: a
//     sound still decoded, a sound decoded anew, and a request that comes
//     while the device is still closing (it returns at once; its sound starts
//     when the closing is done).
//
//   desktop_sound_bench [CYCLES]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/desktop/DesktopSound.h"

using namespace rt;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Print(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-58s median %7.3f ms, max %7.3f ms (%zu)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

// Runs the loop's part of the sound system until `done` says so.
void Loop(DesktopSound& sound, const std::function<bool()>& done) {
  const auto end = Clock::now() + std::chrono::seconds(5);
  while (!done() && Clock::now() < end) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 5)) sound.HandleEvent(e);
    sound.Pump();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
  const std::string tone = std::string(VELUNTO_DESKTOP_TEST_DATA) + "/tone_200ms.mp3";
  const auto dir = std::filesystem::temp_directory_path() / "velunto-sound-bench";
  std::filesystem::create_directories(dir);
  std::vector<double> closing, cached, decoded, whileClosing;
  {
    DesktopSound sound(50);
    if (!sound.Open()) return 1;
    auto playToEndAndClose = [&](const std::string& path, bool timeTheClose) {
      auto c = sound.Play(path);
      Loop(sound, [&] { return !c->Playing(); });
      // Pump only now and then, as a still screen does, until it closes.
      while (sound.DeviceOpen()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto t = Clock::now();
        sound.Pump();
        if (timeTheClose && !sound.DeviceOpen()) closing.push_back(Ms(Clock::now() - t));
      }
    };
    auto timedPlay = [&](const std::string& path, std::vector<double>& into) {
      const auto t = Clock::now();
      auto c = sound.Play(path);
      into.push_back(Ms(Clock::now() - t));
      c->Stop();
    };
    playToEndAndClose(tone, false);
    for (int i = 0; i < cycles; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // closed through
      timedPlay(tone, cached);
      playToEndAndClose(tone, true);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const std::string fresh = (dir / ("t" + std::to_string(i) + ".mp3")).string();
      std::filesystem::copy_file(tone, fresh, std::filesystem::copy_options::overwrite_existing);
      timedPlay(fresh, decoded);
      playToEndAndClose(tone, true);
      timedPlay(tone, whileClosing);  // at once: the device is still closing
      playToEndAndClose(tone, true);
    }
  }
  std::filesystem::remove_all(dir);
  SDL_Quit();
  std::printf("audio device on SDL's dummy driver, 22050 Hz mono, %d buffer frames\n", DesktopSound::kBufferFrames);
  Print("Pump that closes the device", closing);
  Print("Play after a quiet spell, the sound still decoded", cached);
  Print("Play after a quiet spell, the sound decoded anew (0.2 s)", decoded);
  Print("Play while the device is still closing", whileClosing);
  return 0;
}
