// Settings files: the lines a file may hold, the files read, and the layering
// of the system's file, the user's file and the command line.
#include "Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "CommandLine.h"

namespace fs = std::filesystem;

namespace {

// Checks how settings files and the command line become one app::Settings. ReadSettingsText
// applies a text line by line to settings that already hold values and adds a message for a bad
// line, so reading several files in turn layers them. SettingsFiles picks the paths,
// ResolveSettings lays the options over the files, and StartScreen brings a screen's name into its
// stored form. TempDir gives a test a folder of its own, named after the process and the object's
// address, and removes it with its contents when the test ends.
struct TempDir {
  fs::path dir = fs::temp_directory_path() / ("velunto-settings-" + std::to_string(::getpid()) + "-" +
                                              std::to_string(reinterpret_cast<uintptr_t>(this)));
  TempDir() { fs::create_directories(dir); }
  ~TempDir() { fs::remove_all(dir); }
  fs::path Write(const std::string& name, const std::string& text) const {
    fs::path p = dir / name;
    // The name may contain a folder, as in etc/velunto.conf, and std::ofstream would not create
    // it.
    fs::create_directories(p.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the path is handed back.
    std::ofstream(p) << text;
    return p;
  }
};

TEST(SettingsText, EachLineSetsItsKeyOrSaysWhatIsAccepted) {
  struct Case {
    std::string text;
    std::function<void(app::Settings&)> expect;  // from the defaults
    std::string problem;                         // "" for none
  } cases[] = {
      {"sound = off", [](app::Settings& s) { s.sound = false; }, ""},
      {"  FullScreen=FALSE  ", [](app::Settings& s) { s.fullscreen = false; }, ""},
      {"kiosk = true\ncursor = hidden\r\n", [](app::Settings& s) { s.kiosk = true, s.cursor = false; }, ""},
      {"drag = tap   # for Mia", [](app::Settings& s) { s.drag = app::Drag::Tap; }, ""},
      {"intro_on_entry = true", [](app::Settings& s) { s.introOnEntry = true; }, ""},
      {"language = CMN", [](app::Settings& s) { s.language = "cmn"; }, ""},
      {"start = 5/game1", [](app::Settings& s) { s.start = "lession5/game1"; }, ""},
      {"sound = off\nsound = on", [](app::Settings&) {}, ""},
      {"# a comment\n\n   # another", [](app::Settings&) {}, ""},
      {"voices =", [](app::Settings&) {}, ""},
      {"sound = loud", [](app::Settings&) {},
       "school.conf:1: sound = loud: accepted: on or off; sound stays on"},
      {"kiosk = yes", [](app::Settings&) {}, "school.conf:1: kiosk = yes: accepted: true or false; kiosk stays false"},
      {"drag = sideways", [](app::Settings&) {}, "school.conf:1: drag = sideways: accepted: hold or tap; drag stays hold"},
      {"language = Mandarin Chinese", [](app::Settings&) {},
       "school.conf:1: language = Mandarin Chinese: accepted: en or cmn; language stays en"},
      {"language = xx", [](app::Settings&) {}, "school.conf:1: language = xx: accepted: en or cmn; language stays en"},
      {"\n\ncolour = red", [](app::Settings&) {},
       "school.conf:3: unknown key 'colour' (keys: fullscreen, sound, kiosk, start, cursor, drag, voices, language, "
       "intro_on_entry)"},
      {"sound off", [](app::Settings&) {}, "school.conf:1: 'sound off' is not key = value (keys: fullscreen"},
      {"start = lesson30/game1", [](app::Settings&) {}, "school.conf:1: start = lesson30/game1: there is no lesson 30"},
  };
  for (const Case& c : cases) {
    // Both start from the defaults, so an empty expect function means that the line must change
    // nothing.
    app::Settings got, want;
    c.expect(want);
    std::vector<std::string> problems;
    app::ReadSettingsText(c.text, "school.conf", got, problems);
    EXPECT_EQ(got, want) << c.text;
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << c.text << ": " << (problems.empty() ? "" : problems[0]);
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.text;
      // Compares the beginning only, which lets a case leave out the end of a long list of keys.
      EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
  }
}

TEST(SettingsText, BadValueKeepsWhatAnEarlierFileSet) {
  app::Settings s;
  std::vector<std::string> problems;
  app::ReadSettingsText("sound = off\ndrag = tap", "/etc/velunto.conf", s, problems);
  // Goes into the same settings as the first text. The messages must name the value in force, so
  // sound stays off here although its default is on.
  app::ReadSettingsText("sound = of\ndrag = pinch", "home.conf", s, problems);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.drag, app::Drag::Tap);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "home.conf:1: sound = of: accepted: on or off; sound stays off");
  EXPECT_EQ(problems[1], "home.conf:2: drag = pinch: accepted: hold or tap; drag stays tap");
}

// A relative folder is looked up beside the settings file, and an absolute one is kept. A # inside
// a word belongs to the folder's name, while one after a space starts a comment, so our#voices
// stays whole and the remark behind it is dropped.
TEST(SettingsText, VoicesFolderIsTakenFromTheFilesFolder) {
  TempDir t;
  // The folders have to exist before the text is read, since a missing one is refused, as the last
  // case shows.
  fs::create_directories(t.dir / "rec" / "our#voices");
  struct Case {
    std::string line;
    std::string voices;  // "" when refused
  } cases[] = {
      {"voices = rec", (t.dir / "rec").string()},
      {"voices = " + (t.dir / "rec").string() + "/", (t.dir / "rec").string() + "/"},
      {"voices = rec/our#voices  # the class", (t.dir / "rec" / "our#voices").string()},
      {"voices = missing", ""},
  };
  for (const Case& c : cases) {
    app::Settings s;
    std::vector<std::string> problems;
    // No velunto.conf is written here: the text is passed in, and the path serves to find the
    // folder it would lie in.
    app::ReadSettingsText(c.line, (t.dir / "velunto.conf").string(), s, problems);
    EXPECT_EQ(fs::path(s.voices).lexically_normal(), fs::path(c.voices).lexically_normal()) << c.line;
    // The refused case is the one with an empty expected folder, so there must be a problem
    // exactly when voices is empty.
    EXPECT_EQ(problems.empty(), !c.voices.empty()) << c.line;
    if (c.voices.empty() && !problems.empty()) {
      EXPECT_NE(problems[0].find("no folder " + (t.dir / "missing").string()), std::string::npos) << problems[0];
    }
  }
}

// An unset, empty or relative xdg is passed over in favour of .config under home, and without home
// the system's file is left alone in the list. The order matters, because a later file overrides
// an earlier one.
TEST(SettingsFiles, SystemFileThenTheUsersByTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    std::vector<fs::path> files;
  } cases[] = {
      {"/srv/cfg", "/home/ann", {"/etc/velunto.conf", "/srv/cfg/velunto/velunto.conf"}},
      {nullptr, "/home/ann", {"/etc/velunto.conf", "/home/ann/.config/velunto/velunto.conf"}},
      {"", "/home/ann", {"/etc/velunto.conf", "/home/ann/.config/velunto/velunto.conf"}},
      {"relative/cfg", "/home/ann", {"/etc/velunto.conf", "/home/ann/.config/velunto/velunto.conf"}},
      {nullptr, nullptr, {"/etc/velunto.conf"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::SettingsFiles(c.xdg, c.home), c.files) << (c.xdg ? c.xdg : "(unset)");
}

TEST(SettingsFiles, CommandLineWinsOverTheUsersFileWhichWinsOverTheSystems) {
  TempDir t;
  fs::path system = t.Write("etc/velunto.conf", "sound = off\nkiosk = true\ndrag = tap\nfullscreen = false\n");
  fs::path user = t.Write("home/velunto.conf", "sound = on\nstart = 3/tanmi1\nkiosk = maybe\n");
  // --mute stands for sound = off and so has to beat the user's sound = on, and --start has to
  // beat the user's start line.
  std::vector<std::string> args{"velunto", "--drag", "hold", "--mute", "--start=lesson7/game2"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  app::Options o;
  std::ostringstream out, err;
  ASSERT_EQ(app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, out, err), 0) << err.str();
  // none.conf does not exist and is passed over without a message, unlike a file named with
  // --config, which ends the run when it is missing.
  ASSERT_EQ(app::ResolveSettings(o, {system, user, t.dir / "none.conf"}, err), 0);

  app::Settings want;
  want.sound = false;          // system off, user on, command line off
  want.kiosk = true;           // system's; the user's bad line leaves it
  want.drag = app::Drag::Hold; // system tap, command line hold
  want.fullscreen = false;     // system's only
  want.start = "lession7/game2";
  EXPECT_EQ(o.settings, want);
  // A bad line in a file is reported but the status stays 0, whereas a bad value on the command
  // line gives 2. The value kept is the system's true.
  EXPECT_EQ(err.str(), "velunto: " + user.string() + ":3: kiosk = maybe: accepted: true or false; kiosk stays true\n");
}

// Every accepted form comes back as lession, the number, a slash and the screen in small letters,
// so Lesson12/Caidan gives lession12/caidan. Lesson numbers run from 1 to 28, and both 0 and 29
// are refused.
TEST(StartScreen, AcceptedFormsAndWhatAWrongOneSays) {
  struct Case {
    std::string text;
    std::string screen;  // "" when refused
    std::vector<std::string> said;
  } cases[] = {
      {"lession5/game1", "lession5/game1", {}},
      {"lesson5/game1", "lession5/game1", {}},
      {"5/game1", "lession5/game1", {}},
      {"Lesson12/Caidan", "lession12/caidan", {}},
      {"28/baobao", "lession28/baobao", {}},
      {"lession1/game9",
       "",
       {"lesson 1 has no screen game9", "lession5/game1, lesson5/game1 or 5/game1",
        "the screens of lesson 1: caidan, qingjing, tanmi1, tanmi2, game1"}},
      {"lession29/game1", "", {"there is no lesson 29", "lessons 1 to 28"}},
      {"0/game1", "", {"there is no lesson 0"}},
      {"lession5/menu", "", {"lesson 5 has no screen menu", "the screens of lesson 5: caidan"}},
      {"game1", "", {"not a screen", "lession5/game1, lesson5/game1 or 5/game1"}},
      {"lession5/game1/x", "", {"not a screen"}},
  };
  for (const Case& c : cases) {
    std::string why;
    std::optional<std::string> got = app::StartScreen(c.text, &why);
    // A refusal has no value, which value_or turns into the empty text the table uses for it.
    EXPECT_EQ(got.value_or(""), c.screen) << c.text;
    for (const std::string& s : c.said) EXPECT_NE(why.find(s), std::string::npos) << c.text << ": " << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << "one line: " << why;
  }
}

}  // namespace
