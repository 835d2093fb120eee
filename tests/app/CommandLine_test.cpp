// The command line: what it refuses and how, the help and the version, and
// the settings its options stand for.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

// Runs the command-line parser on lists of words and checks the status, both texts and the
// settings that come out. Parse builds argc and argv and gathers the results in a Parsed. Refusals
// come in two stages: malformed options get status 2 from the parser, while values that the
// settings must judge pass it with 0 and are refused by ResolveSettings. A status of -1 means that
// the parser has already given the answer, as for --help, and there is nothing left to run.
struct Parsed {
  int code = 0;
  app::Options options;
  std::string out, err;
};

Parsed Parse(std::vector<std::string> args) {
  // The first word of argv is the program's own name, so the arguments under test begin at index
  // 1.
  args.insert(args.begin(), "velunto");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not grow or change between this loop
  // and the end of the parse.
  for (std::string& a : args) argv.push_back(a.data());
  Parsed p;
  std::ostringstream out, err;
  p.code = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

// Covers unknown options, flags given a value, options left without one (also after an equals
// sign), a stray word, and items with neither a screen nor a movie or with both.
TEST(CommandLine, WrongArgumentsGiveOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--frobnicate"}, "velunto: unknown option '--frobnicate'; see velunto --help\n"},
      {{"-x"}, "velunto: unknown option '-x'; see velunto --help\n"},
      {{"--frobnicate=3"}, "velunto: unknown option '--frobnicate=3'; see velunto --help\n"},
      {{"--headless=yes"}, "velunto: option --headless takes no value; see velunto --help\n"},
      {{"lession5/game1"}, "velunto: unexpected argument 'lession5/game1'; see velunto --help\n"},
      {{"--start"}, "velunto: --start needs a value; see velunto --help\n"},
      {{"--voices="}, "velunto: --voices needs a value; see velunto --help\n"},
      {{"--mute=yes"}, "velunto: option --mute takes no value; see velunto --help\n"},
      {{"items"}, "velunto: items needs a screen (lessionN/SCREEN) or --movie PATH; see velunto --help\n"},
      {{"items", "5/game1", "--movie", "m.vmv"},
       "velunto: items needs a screen (lessionN/SCREEN) or --movie PATH; see velunto --help\n"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.code, 2) << c.args[0];
    EXPECT_EQ(p.err, c.err);
    EXPECT_EQ(p.out, "");
  }
}

TEST(CommandLine, SettingOptionsStandForTheirLines) {
  // Values are given both as the next word and after an equals sign. Reading /dev/null as the
  // settings file keeps the machine's own files out of the result.
  Parsed p = Parse({"--windowed", "--mute", "--kiosk", "--no-cursor", "--intro-on-entry", "--drag", "tap",
                    "--language=cmn", "--start", "12/caidan", "--headless", "--config", "/dev/null"});
  ASSERT_EQ(p.code, 0) << p.err;
  std::ostringstream err;
  ASSERT_EQ(app::ResolveSettings(p.options, app::SettingsFilesFor(p.options), err), 0) << err.str();
  // Starts from the defaults, so the comparison also fails if an option changes a setting it does
  // not stand for.
  app::Settings want;
  want.fullscreen = false;
  want.sound = false;
  want.kiosk = true;
  want.cursor = false;
  want.introOnEntry = true;
  want.drag = app::Drag::Tap;
  want.language = "cmn";
  want.start = "lession12/caidan";
  EXPECT_EQ(p.options.settings, want);
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, ValuesTheSettingsRefuseEndTheRun) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // its beginning
  } cases[] = {
      {{"--drag", "sideways"}, "velunto: --drag sideways: accepted: hold or tap; see velunto --help\n"},
      {{"--start", "lesson5/game9"},
       "velunto: --start lesson5/game9: lesson 5 has no screen game9 (accepted: lession5/game1, lesson5/game1 or "
       "5/game1; the screens of lesson 5: caidan, qingjing, tanmi1, tanmi2, game1"},
      {{"items", "lession29/game1"}, "velunto: items lession29/game1: there is no lesson 29 (lessons 1 to 28)"},
      {{"--voices", "/nonexistent/voices"}, "velunto: --voices /nonexistent/voices: no folder /nonexistent/voices"},
      {{"--config", "/nonexistent/velunto.conf"}, "velunto: /nonexistent/velunto.conf: no such settings file\n"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.code, 0) << c.args[0];
    std::ostringstream err;
    EXPECT_EQ(app::ResolveSettings(p.options, app::SettingsFilesFor(p.options), err), 2) << c.args[0];
    const std::string said = err.str();
    // rfind from position 0 can match only at the start, so this tests how the message begins and
    // leaves the rest of a long one open.
    EXPECT_EQ(said.rfind(c.err, 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST(CommandLine, HelpListsWhatTheParserTakesOneLineEach) {
  Parsed help = Parse({"--help"});
  EXPECT_EQ(help.code, -1);
  EXPECT_EQ(help.err, "");
  // Every option line of the help is an option the parser takes, with the
  // value its line shows.
  std::istringstream lines(help.out);
  std::string line;
  int options = 0;
  // Group 1 is the option and group 2 the word for its value. A line without a value needs two or
  // more spaces before its description, or the description's first word would be taken for the
  // value.
  static const std::regex optionLine(R"(  (--[a-z-]+)(?:, -h)?(?: ([A-Za-z|]+))? +\S.*)");
  while (std::getline(lines, line)) {
    std::smatch m;
    if (!std::regex_match(line, m, optionLine)) continue;
    ++options;
    std::vector<std::string> args{m[1]};
    // A choice such as hold|tap is cut at the bar and gives hold. Without a bar find returns npos,
    // and substr keeps the whole word.
    if (m[2].matched) args.push_back(std::string(m[2]).substr(0, std::string(m[2]).find('|')));
    // The word shown in the help is not a real screen, so one that exists takes its place. This
    // relies on the --start line showing a value.
    if (args[0] == "--start") args[1] = "5/game1";
    Parsed p = Parse(args);
    // Any status but 2 will do, since --help and --version return -1.
    EXPECT_NE(p.code, 2) << line << ": " << p.err;
  }
  // If no line matched the pattern, the loop would check nothing and the test would pass without
  // this.
  EXPECT_GT(options, 0) << help.out;
  for (const char* word : {"--mute", "--kiosk", "--no-cursor", "--drag", "--voices", "--language", "--intro-on-entry",
                           "--config", "--version", "velunto catalogue", "velunto items", "velunto guide"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
}

TEST(CommandLine, VersionIsTheProgramsNameAndVersion) {
  Parsed p = Parse({"--version"});
  EXPECT_EQ(p.code, -1);
  EXPECT_EQ(p.out, app::VersionLine() + "\n");
  EXPECT_TRUE(std::regex_match(app::VersionLine(), std::regex(R"(velunto [0-9]+\.[0-9]+\.[0-9]+)"))) << p.out;
}

}  // namespace
