// The program answers --help, --version and a wrong command line before it
// looks for its content.
#include "Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the whole program with a content folder that does not exist, so the expected statuses can
// come out only if the command line is dealt with first.
TEST(Program, AnswersHelpAndRefusalsBeforeLookingForContent) {
  struct Case {
    std::vector<std::string> args;
    int code;
  } cases[] = {{{"--help"}, 0}, {{"--version"}, 0}, {{"--bogus"}, 2}, {{"--start", "lesson99/game1"}, 2}};
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "velunto");
    // The empty settings file keeps the machine's own settings out of the run.
    args.insert(args.end(), {"--config", "/dev/null", "--content", "/nonexistent"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = RunVelunto(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code) << c.args[0] << ": " << err;
    // Success has to leave the error output empty, and a refusal the normal output.
    EXPECT_EQ(c.code == 0 ? err : out, "") << c.args[0];
  }
}

}  // namespace
