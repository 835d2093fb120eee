/*
 * Turns the command line and the settings files into one Options object, in two stages.
 * ParseCommandLine runs first: it fills plain fields such as script and log directly, but only
 * collects settings in settingArgs. ResolveSettings then starts from the defaults, reads the files
 * and applies the collected arguments last, so that the command line overrides the files.
 * SettingsFilesFor chooses the files and needs the parsed config for it. A result of 0 means go
 * on, -1 that help or version was printed, 2 that an error was reported.
 */
#include "CommandLine.h"

#include <cstdlib>
#include <iostream>

#ifndef VELUNTO_VERSION
// Applies only when the build defines no version.
#define VELUNTO_VERSION "0.0.0"
#endif

namespace fs = std::filesystem;

namespace app {

namespace {

// The options that stand for a setting without a value of their own.
struct SettingFlag {
  const char* option;
  const char* key;
  const char* value;
};
// Each row turns a bare option into a key and a value: --mute is handled as sound = off.
constexpr SettingFlag kSettingFlags[] = {
    {"--windowed", "fullscreen", "false"}, {"--mute", "sound", "off"},
    {"--kiosk", "kiosk", "true"},          {"--no-cursor", "cursor", "hidden"},
    {"--intro-on-entry", "intro_on_entry", "true"},
};
// The options that give a setting its value.
struct SettingOption {
  const char* option;
  const char* key;
};
constexpr SettingOption kSettingOptions[] = {
    {"--start", "start"}, {"--drag", "drag"}, {"--voices", "voices"}, {"--language", "language"}};

const char* kUsage =
    "usage: velunto [OPTION]...                show the volume, full screen (docs/settings.md)\n"
    "       velunto catalogue                  print the lesson catalogue as JSON (docs/catalogue.md)\n"
    "       velunto items SCREEN [OPTION]...   print the named items of a started screen as JSON\n"
    "       velunto items --movie PATH         the same for a movie file (docs/automation.md)\n"
    "       velunto guide DIR                  write the teacher's guide of the volume into DIR\n"
    "Settings (each also a line of the settings file, docs/settings.md):\n"
    "  --windowed           a window instead of full screen (fullscreen = false)\n"
    "  --mute               no sound at all (sound = off)\n"
    "  --kiosk              no exit for the class; the teacher quits by holding Ctrl+Alt+Q for 2 s\n"
    "  --no-cursor          hide the mouse pointer, for touch screens (cursor = hidden)\n"
    "  --drag hold|tap      hold a press to drag (default), or tap a piece up and tap it down\n"
    "  --start SCREEN       open a screen directly: lession5/game1, lesson5/game1 or 5/game1\n"
    "  --voices DIR         recorded sounds that replace the generated ones of the same name\n"
    "  --language LANG      the narration's language: en (English) or cmn (Mandarin)\n"
    "  --intro-on-entry     every screen speaks its introduction right after its title\n"
    "  --config FILE        read only this settings file, not /etc/velunto.conf and the user's\n"
    "Running:\n"
    "  --headless           no window or sound device, on a virtual clock (docs/automation.md)\n"
    "  --content DIR        the content folder (default: beside the program or ../share/velunto)\n"
    "  --script FILE        run an automation script (docs/automation.md)\n"
    "  --shots DIR          folder for the script's screenshots (default: the starting folder)\n"
    "  --log FILE           also write the debug log to FILE (docs/debug-log.md)\n"
    "  --movie PATH         show this movie file instead of the application\n"
    "  --demo DIR           run the built-in demo headless, its screenshots into DIR\n"
    "  --help, -h           print this help\n"
    "  --version            print the program's name and version\n";

// Returns 2, so that a caller can report and leave in one statement.
int Wrong(std::ostream& err, const std::string& what) {
  err << "velunto: " << what << "; see velunto --help\n";
  return 2;
}

}  // namespace

std::string VersionLine() { return std::string("velunto ") + VELUNTO_VERSION; }

const char* Usage() { return kUsage; }

int ParseCommandLine(int argc, char** argv, Options& o, std::ostream& out, std::ostream& err) {
  int first = 1;
  std::string positional;  // the screen of `velunto items`
  // The word items counts as a command only in first place; the loop then starts behind it, at
  // argument 2.
  if (argc > 1 && std::string(argv[1]) == "items") {
    o.items = true;
    o.headless = true;
    first = 2;
  }
  for (int i = first; i < argc; ++i) {
    std::string a = argv[i];
    std::string value;
    bool inlineValue = false;
    // Only the first = splits, and only after two dashes: --log=a=b gives --log and a=b, while
    // -h=x stays whole and ends as an unknown option.
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    bool missing = false;
    // Takes the inline value or else the next argument, whatever it looks like, and moves i past
    // it. An empty value counts as missing, so --log= is refused like a final --log.
    auto take = [&](std::string& into) {
      if (inlineValue) {
        into = value;
      } else if (i + 1 < argc) {
        into = argv[++i];
      } else {
        missing = true;
      }
      if (into.empty()) missing = true;
    };
    const SettingFlag* flag = nullptr;
    for (const SettingFlag& f : kSettingFlags)
      if (a == f.option) flag = &f;
    const SettingOption* setting = nullptr;
    for (const SettingOption& s : kSettingOptions)
      if (a == s.option) setting = &s;

    // Options without a value are matched only when none was given inline; with one, they fall
    // through to the error branch, where known picks the message.
    if ((a == "--help" || a == "-h") && !inlineValue) {
      out << kUsage;
      return -1;
    } else if (a == "--version" && !inlineValue) {
      out << VersionLine() << "\n";
      return -1;
    } else if (flag && !inlineValue) {
      o.settingArgs.push_back({a, flag->key, flag->value});
    } else if (setting) {
      std::string v;
      take(v);
      if (!missing) o.settingArgs.push_back({a, setting->key, v});
    } else if (a == "--headless" && !inlineValue) {
      o.headless = true;
    } else if (a == "--content") {
      take(o.content);
    } else if (a == "--script") {
      take(o.script);
    } else if (a == "--log") {
      take(o.log);
    } else if (a == "--shots") {
      take(o.shots);
    } else if (a == "--movie") {
      take(o.movie);
    } else if (a == "--demo") {
      take(o.demo);
    } else if (a == "--config") {
      take(o.config);
    } else if (o.items && a.rfind("-", 0) != 0 && positional.empty()) {
      positional = a;
      // The screen is passed on as the start setting, so items 5/game1 is resolved like --start
      // 5/game1. A second bare argument is refused.
      o.settingArgs.push_back({"items", "start", a});
    } else if (a.rfind("-", 0) == 0) {
      const bool known = flag || a == "--headless" || a == "--help" || a == "-h" || a == "--version";
      // argv[i] shows an unknown option as typed, with its inline value; a has lost that part.
      return Wrong(err, known ? "option " + a + " takes no value" : "unknown option '" + std::string(argv[i]) + "'");
    } else {
      return Wrong(err, "unexpected argument '" + a + "'");
    }
    if (missing) return Wrong(err, a + " needs a value");
  }
  // The two sides are equal when screen and movie are both absent or both given, so exactly one of
  // them is required.
  if (o.items && positional.empty() == o.movie.empty())
    return Wrong(err, "items needs a screen (lessionN/SCREEN) or --movie PATH");
  return 0;
}

std::vector<fs::path> SettingsFilesFor(const Options& o) {
  if (!o.config.empty()) return {fs::path(o.config)};
  return SettingsFiles(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

int ResolveSettings(Options& o, const std::vector<fs::path>& files, std::ostream& err) {
  o.settings = Settings{};
  std::vector<std::string> problems;
  for (const fs::path& file : files) {
    const size_t before = problems.size();
    // A false result is passed over unless --config named the file: then the problems found are
    // printed and 2 is returned.
    if (!ReadSettingsFile(file, o.settings, problems) && !o.config.empty()) {
      // The one file asked for must be there.
      if (problems.size() == before) problems.push_back(file.string() + ": no such settings file");
      for (const std::string& p : problems) err << "velunto: " << p << "\n";
      return 2;
    }
  }
  // Problems in the files are only reported and the run goes on, while a bad argument below ends
  // it with 2.
  for (const std::string& p : problems) err << "velunto: " << p << "\n";
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  for (const Options::SettingArg& s : o.settingArgs) {
    std::string why = ApplySetting(o.settings, s.key, s.value, here);
    if (!why.empty()) return Wrong(err, s.option + " " + s.value + ": " + why);
  }
  return 0;
}

}  // namespace app
