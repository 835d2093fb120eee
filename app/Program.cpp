// The velunto program (main.cpp runs it).
//
//   velunto [--windowed] [--content DIR] [--script FILE] [--shots DIR] [--log FILE]
//           [--start lessionN/SCREEN] [--movie PATH]
//   velunto --headless [same options]
//   velunto catalogue
//
// Without --movie the program shows the home screen of the volume; --start
// opens a screen directly by the shell's own steps.
//
// The program's folder is the application folder: content is looked for
// beside the executable (build/velunto finds build/Volume7/), whatever the
// working folder is; --content DIR names another application folder. The
// program works in its application folder (content paths such as
// Volume7/lession12/caidan.vmv are relative to it); paths given on the
// command line are taken relative to the folder it was started from. See
// docs/automation.md.

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Index.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "Demo.h"
#include "Program.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieJson.h"
#include "runtime/Script.h"
#include "runtime/Stage.h"
#ifdef VELUNTO_HAVE_DESKTOP
#include "runtime/desktop/Desktop.h"
#endif

namespace fs = std::filesystem;

namespace {

struct Options {
  bool headless = false;
  bool windowed = false;
  std::string content;
  std::string script;
  std::string log;
  std::string shots;
  std::string movie;
  std::string start;
  std::string demo;  // folder for the built-in demo's screenshots
};

const char* kUsage =
    "usage: velunto [--headless] [--windowed] [--content DIR] [--script FILE] [--shots DIR]\n"
    "               [--log FILE] [--start lessionN/SCREEN] [--movie PATH]\n"
    "       velunto catalogue\n"
    "  --headless      run without a window or sound device, on a virtual clock\n"
    "  --windowed      a window instead of full screen (desktop only)\n"
    "  --content DIR   the application folder holding the content (default: the\n"
    "                  folder of this program)\n"
    "  --script FILE   run an automation script (docs/automation.md)\n"
    "  --shots DIR     folder for the script's screenshots (default: the starting folder)\n"
    "  --log FILE      also write the debug log to FILE\n"
    "  --start PATH    open a screen directly, e.g. lession5/game1 or lession12/caidan\n"
    "  --movie PATH    show this movie file instead of the application\n"
    "  --demo DIR      run the built-in demo headless, screenshots into DIR\n"
    "  catalogue       print the lesson catalogue as JSON (docs/catalogue.md)\n";

// Returns 0 to go on, otherwise the exit code.
int ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool inlineValue = false;
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    auto take = [&](std::string& into) {
      if (inlineValue) {
        into = value;
        return true;
      }
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return -1;
    } else if (a == "--headless" && !inlineValue) {
      o.headless = true;
    } else if (a == "--windowed" && !inlineValue) {
      o.windowed = true;
    } else if (a == "--content") {
      ok = take(o.content);
    } else if (a == "--script") {
      ok = take(o.script);
    } else if (a == "--log") {
      ok = take(o.log);
    } else if (a == "--shots") {
      ok = take(o.shots);
    } else if (a == "--movie") {
      ok = take(o.movie);
    } else if (a == "--start") {
      ok = take(o.start);
    } else if (a == "--demo") {
      ok = take(o.demo);
    } else {
      std::cerr << "velunto: unknown argument '" << argv[i] << "'\n" << kUsage;
      return 2;
    }
    if (!ok || (inlineValue && value.empty())) {
      std::cerr << "velunto: " << a << " needs a value\n" << kUsage;
      return 2;
    }
  }
  return 0;
}

// The folder of the running executable.
fs::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  return exe.parent_path();
}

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
  bool failedStart = false;
  std::shared_ptr<rt::Holder> holder;

  void Configure(rt::Stage& stage) const {
    if (moviePath.empty()) return;
    if (auto r = rt::MovieJson::Read(moviePath)) {
      stage.SetSize(r.movie->width, r.movie->height);
      stage.SetFps(r.movie->fps);
      stage.SetBackground(r.movie->background);
    }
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
    holder->Load(moviePath, [this, &stage](rt::Clip& top) {
      auto* home = dynamic_cast<Codes::Index*>(&top);
      if (!home || start.empty()) return;
      if (!Codes::StartPath(*home, start)) {
        std::cerr << "velunto: --start " << start << " names no screen of the volume\n";
        failedStart = true;
        stage.Quit();
      }
    });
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

int RunHeadless(rt::Stage& stage, Show& show, const Options& o) {
  std::vector<rt::ScriptCommand> commands;
  if (!o.demo.empty()) {
    rt::ScriptParse parsed = rt::ParseScript(DemoScript());
    commands = std::move(parsed.commands);
  } else if (!o.script.empty() && !rt::ReadScriptFile(o.script, commands)) {
    return 2;
  }
  rt::HeadlessBackend backend(stage, o.shots.empty() ? "." : o.shots);
  show.Start(stage);
  int code = backend.Run(std::move(commands));
  stage.StopAllSounds();
  int shown = show.Check();
  return code != 0 ? code : shown;
}

}  // namespace

int RunVelunto(int argc, char** argv, const std::function<void(rt::ClassRegistry&)>& moreClasses) {
  if (argc == 2 && std::string(argv[1]) == "catalogue") {
    std::cout << catalogue::CatalogueJson() << "\n";
    return 0;
  }
  Options o;
  if (int code = ParseArgs(argc, argv, o)) return code < 0 ? 0 : code;

  if (!o.log.empty() && !rt::Log::SetFile(o.log)) {
    std::cerr << "velunto: cannot write the log file " << o.log << "\n";
    return 2;
  }
  std::error_code ec;
  fs::path appFolder = o.content.empty() ? ProgramFolder(argv[0]) : fs::absolute(o.content, ec);
  if (!fs::is_directory(appFolder, ec)) {
    std::cerr << "velunto: no application folder " << appFolder.string() << "\n";
    return 2;
  }
  rt::Log::Write("velunto: application folder " + appFolder.string());

  // The classes that movie kinds can be bound to.
  rt::ClassRegistry classes;
  if (moreClasses) moreClasses(classes);
  Codes::RegisterClasses(classes);

  rt::Stage stage(rt::MovieData{}.width, rt::MovieData{}.height, rt::MovieData{}.fps);
  Show show;  // after the stage: the holder goes before the tree it was in
  if (!o.movie.empty()) {
    show.moviePath = Locate(o.movie, appFolder);
  } else {
    show.shell = true;
    show.moviePath = "Index" + std::string(rt::kMovieExt);
    show.start = o.start;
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

  show.Configure(stage);

  int code = 0;
  if (!o.headless) {
#ifdef VELUNTO_HAVE_DESKTOP
    rt::DesktopOptions d;
    d.windowed = o.windowed;
    d.script = o.script;
    d.shotsDir = o.shots;
    d.start = [&show](rt::Stage& s) { show.Start(s); };
    code = rt::RunDesktop(stage, d);
    if (code == 0) code = show.Check();
    rt::Log::SetFile("");
    return code;
#else
    std::cerr << "velunto: built without the desktop backend (SDL2 and SDL2_mixer were not found); "
                 "running headless\n";
#endif
  }
  code = RunHeadless(stage, show, o);
  rt::Log::SetFile("");
  return code;
}
