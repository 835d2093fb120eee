// The program's command line: its options, the usage text, and the settings
// it layers over the settings files (docs/automation.md, docs/settings.md).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "Settings.h"

namespace app {

// The program's name and version, as --version prints them.
std::string VersionLine();

// One line per option and subcommand, as --help prints them.
const char* Usage();

struct Options {
  bool headless = false;
  std::string content;
  std::string script;
  std::string log;
  std::string shots;
  std::string movie;
  std::string demo;    // folder for the built-in demo's screenshots
  bool items = false;  // print the screen's items instead of running
  std::string config;  // --config: the one settings file to read
  // The settings the program runs with: the files' under the command line's,
  // once ResolveSettings has run.
  Settings settings;

  // A setting chosen on the command line: the option as given and the key
  // and value it stands for.
  struct SettingArg {
    std::string option;
    std::string key;
    std::string value;
  };
  std::vector<SettingArg> settingArgs;  // in command-line order; a later one wins
};

// Reads the command line into `o` (argv[0] is the program). Returns 0 to go
// on, -1 when --help or --version has been answered on `out`, else the exit
// status (2) after one line on `err` that ends "see velunto --help".
// `velunto items` takes the screen as its one word without "--".
int ParseCommandLine(int argc, char** argv, Options& o, std::ostream& out, std::ostream& err);

// The settings files a run reads: --config's alone, or the system's and the
// user's (SettingsFiles with the environment).
std::vector<std::filesystem::path> SettingsFilesFor(const Options& o);

// Sets o.settings from the defaults, then `files` in order, then the
// command line's settings. A file's problems are reported on `err` (one line
// each, "velunto: FILE:LINE: ...") and leave the run going; a --config file
// that does not exist or cannot be read, and a value on the command line that
// is not accepted, end it: the exit status (2) is returned, else 0.
// Relative folders on the command line are the working folder's.
int ResolveSettings(Options& o, const std::vector<std::filesystem::path>& files, std::ostream& err);

}  // namespace app
