// The velunto program (main.cpp runs it).
//
//   velunto [OPTION]...            the volume, from its home screen or --start's screen
//   velunto catalogue
//   velunto guide DIR [--content DIR] [--lesson N]...   (Guide.h)
//   velunto items lessionN/SCREEN | --movie PATH   [--content DIR] [--log FILE]
//
// CommandLine.h has the options; Settings.h the settings files under them
// (docs/settings.md). Without --movie the program shows the home screen of
// the volume; --start opens a screen directly by the shell's own steps.
// `items` runs headless until the screen has started (or the movie is shown)
// and prints its named items as JSON.
//
// The program's folder is the application folder: content is looked for
// beside the executable (build/velunto finds build/Volume7/), or in
// ../share/velunto when installed (AppFolder.h), whatever the working folder
// is; --content DIR names another application folder. The
// program works in its application folder (content paths such as
// Volume7/lession12/caidan.vmv are relative to it); paths given on the
// command line are taken relative to the folder it was started from. See
// docs/automation.md.

#include <signal.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "AppFolder.h"
#include "CommandLine.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "Codes/Index.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "Demo.h"
#include "Guide.h"
#include "Program.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/Script.h"
#include "runtime/SoundOverlay.h"
#include "runtime/Stage.h"
#ifdef VELUNTO_HAVE_DESKTOP
#include "runtime/desktop/Desktop.h"
#endif

namespace fs = std::filesystem;

namespace {

// The signal that asked the program to quit (0 while none has).
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int signal) { g_quitSignal = signal; }

// Installed before main runs, so that no moment of the program's life is
// left to the default action (which would end it without its shutdown).
[[maybe_unused]] const bool kQuitSignalsInstalled = (InstallQuitSignals(), true);

// A path given on the command line: as given when it exists from the working
// folder, else inside the application folder.
std::string Locate(const std::string& path, const fs::path& appFolder) {
  std::error_code ec;
  fs::path p(path);
  if (p.is_absolute() || fs::exists(p, ec)) return fs::absolute(p, ec).string();
  return (appFolder / p).string();
}

// What the program shows: the movie given on the command line, in a holder
// on the root. The stage takes the movie's size, frame rate and background.
struct Show {
  std::string moviePath;
  std::string start;  // a screen to open directly (shell only)
  bool shell = false; // the home screen of the volume
  Velunto::Common::Settings settings;  // what the shell is asked to do differently
  bool failedStart = false;
  std::shared_ptr<rt::Holder> holder;
  mutable uint64_t logFrom = 0;  // lines of the debug log already looked at for the start line
  mutable bool reached = false;  // the start line has been seen

  // Reads the movie; "" when it can be shown, else why not.
  std::string Configure(rt::Stage& stage) const {
    if (moviePath.empty()) return "";
    rt::MovieJson::Result r = rt::MovieJson::Read(moviePath);
    if (!r) return r.error.empty() ? "it cannot be read" : r.error;
    stage.SetSize(r.movie->width, r.movie->height);
    stage.SetFps(r.movie->fps);
    stage.SetBackground(r.movie->background);
    return "";
  }
  void Start(rt::Stage& stage) {
    if (moviePath.empty()) return;
    holder = rt::Holder::Create();
    holder->SetName("movie");
    stage.Root().AddChild(holder);
    if (!shell) {
      holder->Load(moviePath);
      return;
    }
    Velunto::Common::getInstance().Reset();
    Velunto::Common::getInstance().settings = settings;
    logFrom = rt::Log::Written();
    holder->Load(moviePath, [this, &stage](rt::Clip& top) {
      auto* home = dynamic_cast<Codes::Index*>(&top);
      if (!home || start.empty()) return;
      if (!Codes::StartPath(*home, start)) {
        std::cerr << "velunto: " << start << " names no screen of the volume\n";
        failedStart = true;
        stage.Quit();
      }
    });
  }
  // The loaded screens, front-most first: the screen shown in the menu's
  // host, the menu, the home screen; or the movie given on the command line.
  std::vector<rt::Clip*> Screens() const {
    std::vector<rt::Clip*> out;
    std::shared_ptr<rt::Clip> top = holder ? holder->Content() : nullptr;
    if (!top) return out;
    auto* home = shell ? dynamic_cast<Codes::Index*>(top.get()) : nullptr;
    if (home && home->ldMenu) {
      if (std::shared_ptr<rt::Clip> menu = home->ldMenu->Content()) {
        // While the next screen loads, its holder waits in the host beside the one shown.
        if (auto* host = dynamic_cast<rt::Clip*>(menu->Lookup("container/host")))
          for (int i = host->NumChildren(); i-- > 0;)
            if (auto* screen = dynamic_cast<rt::Clip*>(host->ChildAt(i)); screen && !dynamic_cast<rt::Holder*>(screen)) {
              out.push_back(screen);
              break;
            }
        out.push_back(menu.get());
      }
    }
    out.push_back(top.get());
    return out;
  }
  // Whether what was asked for is shown: the movie has arrived; in the shell,
  // the --start path has been followed to its end (it says so in the log).
  bool Started() const {
    if (!holder || !holder->Content()) return false;
    if (!shell || start.empty()) return true;
    if (!reached) {
      for (const std::string& line : rt::Log::Since(logFrom)) reached = reached || line == "start: " + start;
      logFrom = rt::Log::Written();
    }
    return reached;
  }
  // 0, or 1 when the movie could not be shown.
  int Check() const {
    if (failedStart) return 2;
    if (holder && holder->GetState() == rt::Holder::State::Failed) {
      std::string why;
      const auto& lines = rt::Log::Lines();
      for (auto it = lines.rbegin(); it != lines.rend() && why.empty(); ++it)
        if (it->find(moviePath) != std::string::npos) why = *it;
      std::cerr << "velunto: cannot show the movie " << moviePath << (why.empty() ? "" : ": " + why) << "\n";
      return 1;
    }
    return 0;
  }
};

// The end of a run that a signal asked to quit: exit status 0.
int QuitOnSignal(rt::Stage* stage = nullptr) {
  if (stage) stage->StopAllSounds();
  rt::Log::Write("velunto: quit on signal " + std::to_string(g_quitSignal));
  rt::Log::SetFile("");
  return 0;
}

// Headless loops run the stage's tasks every frame: a signal makes the stage quit.
void WatchQuitSignal(rt::Stage& stage) {
  auto watch = std::make_shared<std::function<void()>>();
  std::weak_ptr<std::function<void()>> weak = watch;
  *watch = [&stage, weak] {
    if (g_quitSignal) {
      stage.Quit();
      return;
    }
    if (auto again = weak.lock()) stage.After(stage.FrameMs() / 2, [again] { (*again)(); });
  };
  stage.Post([watch] { (*watch)(); });
}

// The recorded voices, then the narration language's generated sounds, over
// the volume's own: set once the stage's sound system is.
void OverlayVoices(rt::Stage& stage, const app::Settings& settings, const fs::path& appFolder) {
  std::vector<std::string> folders;
  if (!settings.voices.empty()) folders.push_back(settings.voices);
  if (settings.language != "en") folders.push_back(app::LanguageFolder(appFolder, settings.language).string());
  if (!folders.empty()) rt::OverlaySounds(stage, "Volume" + std::to_string(catalogue::kVolume), folders);
}

// Frames until what was asked for is shown; false when it never is: the start
// failed, the movie could not be read, or a minute of frames went by.
bool RunUntilStarted(rt::HeadlessBackend& backend, rt::Stage& stage, const Show& show) {
  const int limit = static_cast<int>(60 * stage.Fps());
  for (int i = 0; i < limit; ++i) {
    if (show.Started()) return true;
    if (stage.QuitRequested() || (show.holder && show.holder->GetState() == rt::Holder::State::Failed)) return false;
    backend.Frame();
  }
  return show.Started();
}

// The exit code, with its message, of a run whose screen never started.
int Unstarted(rt::Stage& stage, const Show& show) {
  stage.StopAllSounds();
  if (g_quitSignal) return 0;  // asked to quit on the way: not a failure
  if (int code = show.Check()) return code;
  std::cerr << "velunto: " << (show.start.empty() ? show.moviePath : show.start) << " has not started after a minute\n";
  return 1;
}

int RunHeadless(rt::Stage& stage, Show& show, const app::Options& o, const fs::path& appFolder) {
  std::vector<rt::ScriptCommand> commands;
  if (!o.demo.empty()) {
    rt::ScriptParse parsed = rt::ParseScript(DemoScript());
    commands = std::move(parsed.commands);
  } else if (!o.script.empty() && !rt::ReadScriptFile(o.script, commands)) {
    return 2;
  }
  rt::HeadlessBackend backend(stage, o.shots.empty() ? "." : o.shots);
  backend.SetScreens([&show] { return show.Screens(); });
  OverlayVoices(stage, o.settings, appFolder);
  show.Start(stage);
  // With --start the script begins once the screen has started.
  if (!show.start.empty() && !RunUntilStarted(backend, stage, show)) return Unstarted(stage, show);
  int code = backend.Run(std::move(commands));
  stage.StopAllSounds();
  int shown = show.Check();
  return code != 0 ? code : shown;
}

// `velunto items`: frames until the screen has started, then its items on
// standard output.
int PrintItems(rt::Stage& stage, Show& show, const app::Options& o, const fs::path& appFolder) {
  rt::HeadlessBackend backend(stage);
  OverlayVoices(stage, o.settings, appFolder);
  show.Start(stage);
  if (!RunUntilStarted(backend, stage, show)) return Unstarted(stage, show);
  stage.StopAllSounds();
  std::cout << rt::ScreenItemsJson(stage.Root(), show.Screens());
  return 0;
}

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int QuitSignal() { return g_quitSignal; }

int RunVelunto(int argc, char** argv, const std::function<void(rt::ClassRegistry&)>& moreClasses) {
  if (argc >= 2 && std::string(argv[1]) == "guide") return RunGuide(argc, argv);
  if (argc == 2 && std::string(argv[1]) == "catalogue") {
    std::cout << catalogue::CatalogueJson() << "\n";
    return 0;
  }
  app::Options o;
  if (int code = app::ParseCommandLine(argc, argv, o, std::cout, std::cerr)) return code < 0 ? 0 : code;
  // A run reads the settings files under the command line; `items` and the
  // demo are tools and take only what their command line says.
  std::vector<fs::path> settingsFiles;
  if (!o.config.empty() || (!o.items && o.demo.empty())) settingsFiles = app::SettingsFilesFor(o);
  // What the settings files got wrong goes to standard error and, once it is
  // open, to the debug log.
  std::ostringstream settingsSaid;
  const int settingsCode = app::ResolveSettings(o, settingsFiles, settingsSaid);
  std::cerr << settingsSaid.str();
  if (settingsCode) return settingsCode;
  const app::Settings& settings = o.settings;

  if (!o.log.empty() && !rt::Log::SetFile(o.log)) {
    std::cerr << "velunto: cannot write the log file " << o.log << "\n";
    return 2;
  }
  std::error_code ec;
  fs::path appFolder = o.content.empty() ? DefaultAppFolder(ProgramFolder(argv[0])) : fs::absolute(o.content, ec);
  if (!fs::is_directory(appFolder, ec)) {
    std::cerr << "velunto: no application folder " << appFolder.string() << "\n";
    return 2;
  }
  rt::Log::Write("velunto: application folder " + appFolder.string());
  std::istringstream settingsLines(settingsSaid.str());
  for (std::string line; std::getline(settingsLines, line);) rt::Log::Write(line);
  rt::Log::Write("velunto: settings " + app::SettingsLine(settings));
  if (settings.language != "en" && !fs::is_directory(app::LanguageFolder(appFolder, settings.language), ec))
    std::cerr << "velunto: no narration in " << settings.language << " in "
              << app::LanguageFolder(appFolder, settings.language).string() << "; the narration is English\n";

  // The classes that movie kinds can be bound to.
  rt::ClassRegistry classes;
  if (moreClasses) moreClasses(classes);
  Codes::RegisterClasses(classes);

  rt::Stage stage(rt::MovieData{}.width, rt::MovieData{}.height, rt::MovieData{}.fps);
  stage.SetDragMode(settings.drag == app::Drag::Tap ? rt::DragMode::Tap : rt::DragMode::Hold);
  Show show;  // after the stage: the holder goes before the tree it was in
  show.settings.kiosk = settings.kiosk;
  show.settings.introOnEntry = settings.introOnEntry;
  if (!o.movie.empty()) {
    show.moviePath = Locate(o.movie, appFolder);
  } else {
    show.shell = true;
    show.moviePath = "Index" + std::string(rt::kMovieExt);
    show.start = settings.start;
  }
  // Command-line paths are the starting folder's; content paths the
  // application folder's.
  if (!o.script.empty()) o.script = fs::absolute(o.script, ec).string();
  if (!o.demo.empty()) {
    o.headless = true;
    o.shots = o.demo;
  }
  // Screenshots go to the starting folder unless --shots says otherwise.
  o.shots = o.shots.empty() ? fs::current_path(ec).string() : fs::absolute(o.shots, ec).string();
  fs::current_path(appFolder, ec);
  if (ec) {
    std::cerr << "velunto: cannot work in " << appFolder.string() << ": " << ec.message() << "\n";
    return 2;
  }

  // A movie that cannot be shown ends the program before any window opens.
  if (std::string why = show.Configure(stage); !why.empty()) {
    std::string where = (appFolder / show.moviePath).lexically_normal().string();
    if (show.shell)
      std::cerr << "velunto: cannot read the home movie " << where << " (" << why
                << "); make the content with ./run.sh or cmake --build build\n";
    else
      std::cerr << "velunto: cannot show the movie " << where << " (" << why << ")\n";
    rt::Log::Write("velunto: cannot read " + where + ": " + why);
    rt::Log::SetFile("");
    return 1;
  }
  if (QuitSignal()) return QuitOnSignal();

  int code = 0;
  if (!o.headless) {
#ifdef VELUNTO_HAVE_DESKTOP
    rt::DesktopOptions d;
    d.windowed = !settings.fullscreen;
    d.kiosk = settings.kiosk;
    d.hideCursor = !settings.cursor;
    d.mute = !settings.sound;
    d.script = o.script;
    d.shotsDir = o.shots;
    d.start = [&show, &settings, &appFolder](rt::Stage& s) {
      OverlayVoices(s, settings, appFolder);
      show.Start(s);
    };
    d.screens = [&show] { return show.Screens(); };
    d.stopRequested = [] { return QuitSignal() != 0; };
    // The window opens on the screen asked for, once it is there.
    d.ready = [&show] { return show.Started() || show.failedStart; };
    code = rt::RunDesktop(stage, d);
    if (QuitSignal()) return QuitOnSignal();
    if (code == 0) code = show.Check();
    rt::Log::SetFile("");
    return code;
#else
    std::cerr << "velunto: built without the desktop backend (SDL2 and SDL2_mixer were not found); "
                 "running headless\n";
#endif
  }
  WatchQuitSignal(stage);
  code = o.items ? PrintItems(stage, show, o, appFolder) : RunHeadless(stage, show, o, appFolder);
  if (QuitSignal()) return QuitOnSignal(&stage);
  rt::Log::SetFile("");
  return code;
}
