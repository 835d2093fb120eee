// The desktop backend on its own, for the end-to-end test of its kiosk,
// cursor and sound options: shows a movie full screen until the window is
// closed, a signal arrives or (kiosk) Ctrl+Alt+Q is held.
//
//   e2e_kiosk_program MOVIE [--kiosk] [--no-cursor] [--mute] [--log FILE]
#include <signal.h>

#include <csignal>
#include <iostream>
#include <string>

#include "runtime/ClassRegistry.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/Stage.h"
#include "runtime/desktop/Desktop.h"

namespace {
volatile std::sig_atomic_t g_signal = 0;
extern "C" void OnSignal(int s) { g_signal = s; }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: e2e_kiosk_program MOVIE [--kiosk] [--no-cursor] [--mute] [--log FILE]\n";
    return 2;
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGHUP, SIGTERM, SIGINT}) sigaction(s, &action, nullptr);

  const std::string movie = argv[1];
  rt::DesktopOptions d;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--kiosk") d.kiosk = true;
    else if (a == "--no-cursor") d.hideCursor = true;
    else if (a == "--mute") d.mute = true;
    else if (a == "--log" && i + 1 < argc) rt::Log::SetFile(argv[++i]);
    else {
      std::cerr << "e2e_kiosk_program: unknown argument " << a << "\n";
      return 2;
    }
  }
  rt::MovieJson::Result read = rt::MovieJson::Read(movie);
  if (!read) {
    std::cerr << "e2e_kiosk_program: cannot read " << movie << "\n";
    return 1;
  }
  rt::ClassRegistry classes;
  rt::Stage stage(read.movie->width, read.movie->height, read.movie->fps);
  stage.SetBackground(read.movie->background);
  auto holder = rt::Holder::Create();
  d.start = [&](rt::Stage& s) {
    s.Root().AddChild(holder);
    holder->Load(movie);
  };
  d.ready = [&] { return holder->Content() != nullptr; };
  d.stopRequested = [] { return g_signal != 0; };
  int code = rt::RunDesktop(stage, d);
  rt::Log::SetFile("");
  return code;
}
