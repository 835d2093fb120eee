#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt {

class Stage;

// One line of an automation script.
struct ScriptCommand {
  enum class Op { Press, Move, Release, Click, Wait, Shot, Log, Quit };
  Op op = Op::Wait;
  int line = 0;         // 1-based line number in the script
  std::string target;   // "@NAME" or "@A/B/C" form without the "@"; empty when x/y are given
  double x = 0, y = 0;
  int frames = 0;       // Wait
  std::string text;     // Shot: file name; Log: marker text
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

// Runs a parsed script against a stage, one step per displayed frame.
class ScriptRunner {
 public:
  // `shot` writes a screenshot of the current frame and returns false on failure.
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

  Stage& stage_;
  std::vector<ScriptCommand> commands_;
  std::function<bool(const std::string&)> shot_;
  size_t next_ = 0;
  int waiting_ = 0;
  bool done_ = false;
  int exitCode_ = 0;
};

}  // namespace rt
