#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class Clip;
class Stage;

// One line of an automation script.
struct ScriptCommand {
  enum class Op { Press, Move, Release, Click, Wait, Shot, Items, Log, Quit };
  Op op = Op::Wait;
  int line = 0;         // 1-based line number in the script
  std::string target;   // "@NAME" or "@A/B/C" form without the "@"; empty when x/y are given
  double x = 0, y = 0;
  int frames = 0;       // Wait
  std::string text;     // Shot, Items: file name; Log: marker text
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  int errorLine = 0;    // 0 when the script is valid
  std::string error;
};

// Parses a script: one command a line; blank lines and lines starting with
// '#' are ignored.
ScriptParse ParseScript(const std::string& text);

// Reads and parses the script file `path` into `out`. When it cannot be read
// or does not parse, reports "PATH: cannot read the script" or
// "PATH:LINE: why" on standard error and in the debug log (after "script: ")
// and returns false.
bool ReadScriptFile(const std::string& path, std::vector<ScriptCommand>& out);

// The named items under `top` as JSON text (what `items` writes): `top`'s
// kind, bound class and movie folder and, in drawing order, for every named
// item whose parents up to `top` are all named: its path of names from `top`,
// type, kind, class, stage bounding box, visibility, frame and frame count,
// and text (docs/automation.md).
std::string ItemsJson(const Clip& top);

// What `items` writes: ItemsJson of the first of `screens` that is under
// `root` and visible, or of `root` when there is none.
std::string ScreenItemsJson(Clip& root, const std::vector<Clip*>& screens);

// The screens a script looks into, front-most first (the program knows what
// its screens are). Of those on the stage and visible, targets are looked for
// in each in turn, then in the whole stage, and `items` describes the first;
// with none, `items` describes the whole tree from the root.
using ScriptScreens = std::function<std::vector<Clip*>()>;

// What a script runner needs from its backend beyond the stage.
struct ScriptHooks {
  // Writes a screenshot of the current frame to `file`; false on failure.
  std::function<bool(const std::string& file)> shot;
  // Writes `text` to `file` beside the screenshots; false on failure.
  std::function<bool(const std::string& file, const std::string& text)> write;
  ScriptScreens screens;
};

// Runs a parsed script against a stage, one step per displayed frame.
class ScriptRunner {
 public:
  ScriptRunner(Stage& stage, std::vector<ScriptCommand> commands, ScriptHooks hooks);
  // Only screenshots: `items` fails, targets are looked for in the whole stage.
  ScriptRunner(Stage& stage, std::vector<ScriptCommand> commands,
               std::function<bool(const std::string& file)> shot);
  // Runs the next command, or lets one frame of a `wait` pass (`wait 0`
  // takes no step). Call once before each frame.
  void Step();
  bool Done() const { return done_; }
  // 0 on success; non-zero when a command failed (reported to the debug log
  // and to standard error with its line number).
  int ExitCode() const { return exitCode_; }

 private:
  bool Resolve(const ScriptCommand& c, double& x, double& y);
  void Fail(const ScriptCommand& c, const std::string& why);
  std::vector<Clip*> Screens() const;

  Stage& stage_;
  std::vector<ScriptCommand> commands_;
  ScriptHooks hooks_;
  size_t next_ = 0;
  int waiting_ = 0;
  bool done_ = false;
  int exitCode_ = 0;
};

}  // namespace rt
