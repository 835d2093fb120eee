/*
 * Checks a small script language that drives a stage: text is parsed into commands, a runner
 * carries them out frame by frame, and the items on the stage are described as JSON. The parser
 * cases need no stage. The run cases build clips on a fixture's stage, make a runner from script
 * text, and alternate Step and Tick until it is done; the outcome is then read from recorded
 * presses, written files, the exit code and the log. The log is shared through static calls, so
 * cases that count its lines start from a cleared one. A second fixture stacks three screens to
 * test which of them a target is found in.
 */
#include "runtime/Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "TestItems.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieData.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

using namespace rt;
using rt::testing::AddButton;
using Op = rt::ScriptCommand::Op;

namespace {

// Each row is a whole script of one line, so the reported line is 1. Fields that a command does
// not use are expected at zero or empty: "click @btnCheck" fills the target and leaves x and y at
// 0, while "wait 12" fills nothing but frames.
TEST(ScriptParseTest, ReadsEachCommandForm) {
  struct Case {
    const char* line;
    Op op;
    std::string target;
    double x, y;
    int frames;
    std::string text;
  };
  const Case cases[] = {
      {"press 10 20", Op::Press, "", 10, 20, 0, ""},
      {"  move -3.5 1e2  ", Op::Move, "", -3.5, 100, 0, ""},
      {"release 0 0", Op::Release, "", 0, 0, 0, ""},
      {"click @btnCheck", Op::Click, "btnCheck", 0, 0, 0, ""},
      {"press @menu/area0/txt", Op::Press, "menu/area0/txt", 0, 0, 0, ""},
      {"wait 12", Op::Wait, "", 0, 0, 12, ""},
      {"wait 0", Op::Wait, "", 0, 0, 0, ""},
      {"shot menu open.png", Op::Shot, "", 0, 0, 0, "menu open.png"},
      {"shot a/b.PNG", Op::Shot, "", 0, 0, 0, "a/b.PNG"},
      {"items after click.json", Op::Items, "", 0, 0, 0, "after click.json"},
      {"items a/b.JSON", Op::Items, "", 0, 0, 0, "a/b.JSON"},
      {"log  the menu is up ", Op::Log, "", 0, 0, 0, "the menu is up"},
      {"log", Op::Log, "", 0, 0, 0, ""},
      {"quit", Op::Quit, "", 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ScriptParse p = ParseScript(c.line);
    // These two checks end the test when they fail, because commands[0] is read right after them
    // and must exist.
    ASSERT_EQ(p.errorLine, 0) << p.error;
    ASSERT_EQ(p.commands.size(), 1u);
    const ScriptCommand& got = p.commands[0];
    EXPECT_EQ(got.op, c.op);
    EXPECT_EQ(got.line, 1);
    EXPECT_EQ(got.target, c.target);
    EXPECT_DOUBLE_EQ(got.x, c.x);
    EXPECT_DOUBLE_EQ(got.y, c.y);
    EXPECT_EQ(got.frames, c.frames);
    EXPECT_EQ(got.text, c.text);
  }
}

TEST(ScriptParseTest, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    std::string script;
    int line;
    std::string error;  // part of the message
  };
  const std::string head = "# a comment\n\n   \nclick 1 2\n";  // line 5 comes next
  // Comments and blank lines are skipped but still counted, which is why the bad line is number 5
  // and not 2. The last row stands without the head: it has two bad lines, of which the first is
  // reported, and its "\r\n" endings must count as one line break each, giving 2.
  const Case cases[] = {
      {head + "jump 1 2", 5, "unknown command 'jump'"},
      {head + "Click 1 2", 5, "unknown command"},
      {head + "press 1", 5, "needs X Y"},
      {head + "press 1 2 3", 5, "needs X Y"},
      {head + "press x 2", 5, "bad coordinates"},
      {head + "move 1 2px", 5, "bad coordinates"},
      {head + "release 1 nan", 5, "bad coordinates"},
      {head + "click @", 5, "bad target"},
      {head + "click @a//b", 5, "bad target"},
      {head + "click @a/", 5, "bad target"},
      {head + "click @a extra", 5, "bad coordinates"},
      {head + "wait", 5, "wait needs"},
      {head + "wait -1", 5, "wait needs"},
      {head + "wait 2.5", 5, "wait needs"},
      {head + "shot", 5, "FILE.png"},
      {head + "shot picture.jpg", 5, "FILE.png"},
      {head + "items", 5, "FILE.json"},
      {head + "items .json", 5, "FILE.json"},
      {head + "items shot.png", 5, "FILE.json"},
      {head + "quit now", 5, "quit takes nothing"},
      {"wait 1\r\nwait x\r\nwait y\r\n", 2, "wait needs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptParse p = ParseScript(c.script);
    EXPECT_EQ(p.errorLine, c.line);
    EXPECT_NE(p.error.find(c.error), std::string::npos) << p.error;
    EXPECT_TRUE(p.commands.empty());
  }
}

// A script file in the test's temporary folder.
std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the path is handed out.
  std::ofstream(path) << text;
  return path;
}

TEST(ReadScriptFileTest, ReadsAFileOrReportsWhyNotWithTheFileAndLine) {
  std::vector<ScriptCommand> commands;
  ASSERT_TRUE(ReadScriptFile(WriteScript("good.txt", "# start\nwait 2\nclick @btn\n"), commands));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].op, Op::Wait);
  EXPECT_EQ(commands[1].target, "btn");
  EXPECT_EQ(commands[1].line, 3);

  // The expected reports start at the file name, since the folder in front of it differs between
  // machines. They are therefore searched for inside the message rather than compared with all of
  // it.
  struct Case { std::string path; std::string report; } cases[] = {
      {WriteScript("bad.txt", "wait 1\n\nclick 10\n"), "bad.txt:3: "},
      {::testing::TempDir() + "none.txt", "none.txt: cannot read the script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Log::Clear();
    // The list goes in holding two commands. The bad file has one valid command before its error,
    // so a reader that cleared the list or filled it as it went would change the size from 2.
    std::vector<ScriptCommand> kept = commands;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadScriptFile(c.path, kept));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.report), std::string::npos) << err;
    ASSERT_FALSE(Log::Lines().empty());
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means the line begins with this prefix.
    EXPECT_EQ(Log::Lines().back().rfind("script: ", 0), 0u) << Log::Lines().back();
    EXPECT_NE(Log::Lines().back().find(c.report), std::string::npos) << Log::Lines().back();
    EXPECT_EQ(kept.size(), commands.size()) << "a failed read leaves the list alone";
  }
}

struct ScriptRunTest : ::testing::Test {
  Stage stage{400, 300, 25};
  // Refers into the stage, so it has to be declared after it: members are initialised in the order
  // they are declared.
  Clip& root = stage.Root();
  std::vector<std::string> presses;  // "name@x,y"
  std::vector<std::string> shots;

  void SetUp() override { Log::Clear(); }

  void Record(Item& item) {
    // The handler keeps references to the fixture and to the item, so both must still exist
    // whenever a press is delivered. Coordinates are cut to whole numbers, which makes entries
    // such as "btn@240,130" easy to compare.
    item.On(ev::Press, [this, &item](Event& e) {
      auto* p = e.As<PointerEvent>();
      presses.push_back(item.Name() + "@" + std::to_string(int(p->stageX)) + "," + std::to_string(int(p->stageY)));
    });
  }
  // A parse error is recorded as a test failure but does not stop the helper. The callback notes
  // each file asked for and reports failure for "fail.png" alone, which lets a script provoke a
  // screenshot that cannot be written.
  ScriptRunner Runner(const std::string& text) {
    ScriptParse p = ParseScript(text);
    EXPECT_EQ(p.errorLine, 0) << p.error;
    return ScriptRunner(stage, p.commands, [this](const std::string& f) {
      shots.push_back(f);
      return f != "fail.png";
    });
  }
  // A runner that looks into `screens` (front-most first) and keeps what
  // `items` writes in `written`.
  ScriptRunner Runner(const std::string& text, std::vector<Clip*> screens) {
    ScriptParse p = ParseScript(text);
    EXPECT_EQ(p.errorLine, 0) << p.error;
    ScriptHooks hooks;
    hooks.write = [this](const std::string& file, const std::string& json) {
      written[file] = json;
      return true;
    };
    // The hook hands out the same list each time it is called. What changes between calls is the
    // visibility of the clips in it, so a test can hide a screen and keep its runner.
    hooks.screens = [screens] { return screens; };
    return ScriptRunner(stage, p.commands, std::move(hooks));
  }
  std::map<std::string, std::string> written;
  // Steps and ticks like the headless loop; returns the frames displayed.
  int RunToEnd(ScriptRunner& r) {
    int frames = 0;
    // The limit of 1000 frames keeps a script that does not finish from hanging the test run;
    // Done() is then still false when the loop ends.
    while (!r.Done() && frames < 1000) {
      r.Step();
      stage.Tick(stage.FrameMs());
      ++frames;
    }
    return frames;
  }
};

TEST_F(ScriptRunTest, TargetsTheTopmostVisibleItemByNameOrPath) {
  // Drawing order: panel (with its btn), then dialog (with its btn) on top,
  // then a hidden btn and a btn inside a hidden clip, both topmost but unseen.
  Clip* panel = AddButton(root, "panel", 0, 0, 10, 10);
  Clip* panelBtn = AddButton(*panel, "btn", 20, 20, 40, 20);  // centre (40, 30)
  Clip* dialog = AddButton(root, "dialog", 200, 100, 10, 10);
  Clip* dialogBtn = AddButton(*dialog, "btn", 10, 10, 60, 40);  // centre (240, 130)
  Clip* hiddenBtn = AddButton(root, "btn", 300, 200);
  hiddenBtn->SetVisible(false);
  Clip* cover = AddButton(root, "cover", 0, 0, 1, 1);
  cover->SetVisible(false);
  AddButton(*cover, "btn", 350, 250);
  // A scaled parent: the centre is that of the box on the stage.
  Clip* zoomed = AddButton(root, "zoomed", 100, 200, 1, 1);
  zoomed->SetScale(2, 2);
  Clip* zoomedTxt = AddButton(*zoomed, "txt", 5, 5, 10, 10);  // stage box (110,210)-(130,230)

  for (Item* i : std::initializer_list<Item*>{panelBtn, dialogBtn, zoomedTxt}) Record(*i);
  // Wanted centres, worked out on the stage: the dialog's button is at 200+10+60/2 = 240 and
  // 100+10+40/2 = 130. The zoomed text starts at 100+2*5 = 110 and is 20 wide, giving 120, and
  // likewise 200+10+10 = 220 down. The releases between the presses let each press begin with the
  // pointer up. The last path also shows that a path may start at the root.
  ScriptRunner r = Runner("press @btn\nrelease 0 0\npress @panel/btn\nrelease 0 0\npress @root/zoomed/txt\n");
  RunToEnd(r);
  EXPECT_EQ(r.ExitCode(), 0);
  EXPECT_EQ(presses, (std::vector<std::string>{"btn@240,130", "btn@40,30", "txt@120,220"}));

  // Once the dialog is hidden, the panel's button is the only one seen.
  dialog->SetVisible(false);
  presses.clear();
  ScriptRunner again = Runner("press @btn\n");
  RunToEnd(again);
  EXPECT_EQ(presses, (std::vector<std::string>{"btn@40,30"}));
}

TEST_F(ScriptRunTest, MissingTargetFailsWithItsLineAndStopsTheScript) {
  AddButton(*AddButton(root, "panel", 0, 0), "btn", 10, 10);
  const char* scripts[] = {
      "log start\n\nclick @nothing\nlog after\n",
      "log start\n\nclick @btn/panel\nlog after\n",  // the path upside down
      "log start\n\nshot fail.png\nlog after\n",      // a screenshot that cannot be written
  };
  for (const char* s : scripts) {
    SCOPED_TRACE(s);
    Log::Clear();
    ScriptRunner r = Runner(s);
    RunToEnd(r);
    EXPECT_TRUE(r.Done());
    EXPECT_NE(r.ExitCode(), 0);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0], "start");
    EXPECT_EQ(Log::Lines()[1].rfind("script line 3: ", 0), 0u) << Log::Lines()[1];
  }
}

TEST_F(ScriptRunTest, WaitLetsThatManyDisplayedFramesPass) {
  for (int n : {0, 1, 7}) {
    SCOPED_TRACE(n);
    Log::Clear();
    std::vector<uint64_t> at;  // frame count when each marker was written
    // Runs once a frame and gives each log line not yet seen the current frame count. It loops, so
    // that two lines written in the same step would both get an entry.
    ListenerId id = root.OnFrame([&] {
      while (at.size() < Log::Lines().size()) at.push_back(stage.FrameCount());
    });
    ScriptRunner r = Runner("log a\nwait " + std::to_string(n) + "\nlog b\n");
    RunToEnd(r);
    // The listener refers to `at`, which ends with this pass of the loop. Left in place, it would
    // write to a dead vector on the next pass's frames.
    root.Off(id);
    ASSERT_EQ(at.size(), 2u);
    // One frame follows the step of "log a"; the wait adds n more.
    EXPECT_EQ(at[1] - at[0], uint64_t(1 + n));
  }
}

TEST_F(ScriptRunTest, ClickDrivesPressReleaseAndClickInOneTurn) {
  Clip* panel = AddButton(root, "panel", 50, 50, 200, 200);
  Clip* btn = AddButton(*panel, "btn", 10, 10, 50, 50);
  std::vector<std::string> seen;
  // The type is captured by value, as the loop variable is gone by the time an event arrives; the
  // rest is captured by reference.
  for (const char* type : {ev::Move, ev::Press, ev::Release, ev::Click})
    btn->On(type, [&, type](Event&) { seen.push_back(std::string(type) + "@" + std::to_string(stage.FrameCount())); });
  ScriptRunner r = Runner("wait 2\nclick @panel/btn\nwait 1\nquit\nlog never\n");
  int frames = RunToEnd(r);
  EXPECT_EQ(r.ExitCode(), 0);
  EXPECT_TRUE(stage.QuitRequested());
  // The pointer travels there first, then press, release and click, all
  // before the third frame.
  EXPECT_EQ(seen, (std::vector<std::string>{"move@2", "press@2", "release@2", "click@2"}));
  // Two frames pass for "wait 2", one for the click, one for "wait 1" and one for the quit.
  EXPECT_EQ(frames, 5);
  // "log never" comes after the quit, so an empty log shows that quitting ends the script.
  EXPECT_TRUE(Log::Lines().empty());
  // The centre of the button across the stage: 50 for the panel, 10 for the button inside it, and
  // half of its width of 50.
  EXPECT_DOUBLE_EQ(stage.PointerX(), 85);
  EXPECT_FALSE(stage.PointerIsDown());
}

TEST_F(ScriptRunTest, PressMoveReleaseDragsAClip) {
  Clip* piece = AddButton(root, "piece", 10, 10, 20, 20);
  piece->On(ev::Press, [piece](Event&) { piece->StartDrag(); });
  piece->On(ev::Release, [piece](Event&) { piece->StopDrag(); });
  // The piece's corner is 10 left of and 10 above the point where it is pressed, and dragging
  // keeps that distance. With the pointer let go at (220, 180), the corner ends at (210, 170).
  ScriptRunner r = Runner("press @piece\nmove 120 80\nmove 220 180\nrelease 220 180\n");
  RunToEnd(r);
  EXPECT_EQ(r.ExitCode(), 0);
  // Pressed at the centre (20, 20): the offset stays.
  EXPECT_DOUBLE_EQ(piece->X(), 210);
  EXPECT_DOUBLE_EQ(piece->Y(), 170);
  EXPECT_EQ(stage.Dragged(), nullptr);
}

// The shell's layering in small: a home screen holding a menu holding a game,
// each a 300 x 300 box over the left of the stage.
struct ScreenOrderTest : ScriptRunTest {
  // These members are initialised from top to bottom and each clip is added to one made before it,
  // so moving a child above its parent would use a pointer that is not set yet. The order among
  // siblings is also the drawing order, on which the covering rules below depend.
  Clip* home = AddButton(root, "home", 0, 0, 300, 300);
  Clip* homeBtn = AddButton(*home, "btnPage", 20, 20, 40, 40);
  Clip* side = AddButton(*home, "btnSide", 320, 20, 60, 60);  // beside the screens in front
  // The container is a 1 x 1 holder, but it shows up in paths: the menu is
  // "root/home/lesContainer/menu". The menu's own box covers the point (40, 40), the centre of the
  // home screen's btnPage.
  Clip* menu = AddButton(*AddButton(*home, "lesContainer", 0, 0, 1, 1), "menu", 0, 0, 300, 300);
  Clip* menuBack = AddButton(*menu, "btnBack", 200, 20, 40, 40);
  Clip* game = AddButton(*AddButton(*menu, "host", 0, 0, 1, 1), "game", 0, 0, 300, 300);
  Clip* gameBtn = AddButton(*game, "btn0", 100, 100, 50, 50);
  // Drawn after the whole menu: topmost of the two in drawing order.
  Clip* tile = AddButton(*home, "btn0", 200, 200, 40, 40);
  std::vector<Clip*> screens{game, menu, home};

  void SetUp() override {
    ScriptRunTest::SetUp();
    for (Item* i : std::initializer_list<Item*>{homeBtn, side, menuBack, gameBtn, tile}) Record(*i);
  }
};

// A bare name is looked up screen by screen from the front, and the press fails if another screen
// lies over the centre of what was found. btnBack is centred at (200+20, 20+20) = (220, 40),
// inside the game's 300 x 300 box, so it is refused while the game shows. btnSide is centred at x
// = 350, outside that box, and can be pressed. Covering follows the drawing order: the tile at
// (220, 220) is inside the same box but is drawn later, so it is reachable by its path.
TEST_F(ScreenOrderTest, TargetsAreLookedForInTheFrontScreenFirst) {
  struct Case {
    const char* target;
    bool gameShown;
    std::string pressed;  // "" when the command fails
    std::string error;
  };
  const Case cases[] = {
      {"btn0", true, "btn0@125,125", ""},                 // the game's, not the tile drawn later
      {"btnBack", true, "", "'btnBack' lies under the screen 'root/home/lesContainer/menu/host/game' at (220, 40)"},
      {"btnSide", true, "btnSide@350,50", ""},           // in the home screen, nothing in front of it
      {"home/btn0", true, "btn0@220,220", ""},           // a path names the tile itself, uncovered
      {"btnPage", true, "", "'btnPage' lies under the screen"},
      {"btn0", false, "btn0@220,220", ""},                // the game hidden: the tile, over the menu
      {"btnBack", false, "btnBack@220,40", ""},
      {"btnPage", false, "", "'btnPage' lies under the screen 'root/home/lesContainer/menu' at (40, 40)"},
      {"nothing", true, "", "no visible item 'nothing'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.gameShown ? " over the game" : " over the menu"));
    game->SetVisible(c.gameShown);
    presses.clear();
    Log::Clear();
    ::testing::internal::CaptureStderr();
    // The stage is kept from row to row, so a successful press is followed by a release that
    // leaves the pointer up for the next one. The point (399, 299) is outside every button. When
    // the press fails, the script stops before the release.
    ScriptRunner r = Runner(std::string("press @") + c.target + "\nrelease 399 299\n", screens);
    RunToEnd(r);
    ::testing::internal::GetCapturedStderr();
    if (c.error.empty()) {
      EXPECT_EQ(r.ExitCode(), 0) << (Log::Lines().empty() ? "" : Log::Lines().back());
      EXPECT_EQ(presses, std::vector<std::string>{c.pressed});
    } else {
      EXPECT_NE(r.ExitCode(), 0);
      EXPECT_TRUE(presses.empty());
      // The failed command must be the one thing logged; the line is then compared from its start,
      // so rows may give just the beginning of a message.
      ASSERT_EQ(Log::Lines().size(), 1u);
      EXPECT_EQ(Log::Lines()[0].rfind("script line 1: " + c.error, 0), 0u) << Log::Lines()[0];
    }
  }
}

TEST_F(ScreenOrderTest, ItemsDescribesTheFrontVisibleScreen) {
  ScriptRunner r = Runner("items a.json\nwait 1\nitems b.json\n", screens);
  // This step writes a.json while the game is still shown. The wait holds back the second `items`,
  // so b.json is written after the game has been hidden.
  r.Step();
  game->SetVisible(false);
  RunToEnd(r);
  EXPECT_EQ(r.ExitCode(), 0);
  auto paths = [&](const std::string& file) {
    std::vector<std::string> out;
    // at() throws when the file was not written, which fails the test instead of parsing an empty
    // text.
    const nlohmann::json doc = nlohmann::json::parse(written.at(file));
    for (const auto& e : doc["items"]) out.push_back(e["path"]);
    return out;
  };
  EXPECT_EQ(paths("a.json"), std::vector<std::string>{"btn0"});
  // Paths start below the described screen, so the menu itself is not listed. The hidden game and
  // its button are: being hidden decides which screen is chosen, not which items are listed in it.
  EXPECT_EQ(paths("b.json"), (std::vector<std::string>{"btnBack", "host", "host/game", "host/game/btn0"}));

  // Without somewhere to write, `items` fails like a screenshot that cannot be written.
  Log::Clear();
  ::testing::internal::CaptureStderr();
  ScriptRunner bare = Runner("items c.json\n");
  RunToEnd(bare);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(bare.ExitCode(), 0);
  EXPECT_EQ(Log::Lines(), std::vector<std::string>{"script line 1: cannot write c.json"});
}

// Builds a tree with one clip made from a movie and others made in code, then checks the JSON
// field by field. The top was made in code, so its kind and class are null.
TEST(ItemsJsonTest, DescribesEveryNamedItemBelowTheTop) {
  Stage stage{400, 300, 25};
  ClassRegistry classes;
  classes.Register<Clip>("test/Card");
  auto library = std::make_shared<MovieData>();
  KindData card;
  card.name = "card";
  card.frames = 3;
  card.className = "test/Card";
  library->kinds["card"] = card;
  auto movie = std::make_shared<MovieContext>(library, "movies/");

  auto top = std::static_pointer_cast<Clip>(stage.Root().AddChild(Make<Clip>())->Self());
  auto c = std::static_pointer_cast<Clip>(movie->Instantiate("card"));
  c->SetName("card");
  c->SetXY(10, 20);
  c->SetScale(2, 2);
  c->GotoAndStop(2);
  top->AddChild(c);
  c->AddChild(Make<rt::testing::Box>(30, 40));  // unnamed: not listed
  auto txt = Make<TextField>();
  txt->SetName("txt");
  txt->SetBox(30, 40);
  txt->SetText("7");
  c->AddChild(txt);
  Clip* hidden = AddButton(*top, "hidden", 300, 0, 10, 10);
  hidden->SetVisible(false);
  AddButton(*hidden, "inner", 0, 0, 10, 10);
  AddButton(*AddButton(*top, "", 0, 0), "lost", 0, 0);  // under an unnamed clip: no path to it
  top->AddChild(Make<Clip>())->SetName("empty");

  nlohmann::json got = nlohmann::json::parse(ItemsJson(*top));
  EXPECT_TRUE(got["kind"].is_null());
  EXPECT_TRUE(got["class"].is_null());
  std::vector<std::string> paths;
  for (const auto& e : got["items"]) paths.push_back(e["path"]);
  // A parent comes directly before its own children, and siblings keep the order in which they
  // were added. The numbered lookups below rely on this: 0 is "card", 1 "card/txt", 2 "hidden", 3
  // "hidden/inner" and 4 "empty".
  EXPECT_EQ(paths, (std::vector<std::string>{"card", "card/txt", "hidden", "hidden/inner", "empty"}));

  const nlohmann::json& first = got["items"][0];
  EXPECT_EQ(first["type"], "clip");
  EXPECT_EQ(first["kind"], "card");
  EXPECT_EQ(first["class"], "test/Card");
  // Bounds are in stage units, after scaling: the card's content is 30 x 40 and its scale is 2,
  // giving 60 x 80 from its position at (10, 20).
  EXPECT_EQ(first["bounds"], (nlohmann::json{{"x", 10}, {"y", 20}, {"w", 60}, {"h", 80}}));
  EXPECT_EQ(first["visible"], true);
  EXPECT_EQ(first["frame"], 2);
  EXPECT_EQ(first["frames"], 3);
  EXPECT_EQ(first["text"], "7");  // its txt field's

  const nlohmann::json& field = got["items"][1];
  EXPECT_EQ(field["type"], "text");
  EXPECT_TRUE(field["kind"].is_null());
  EXPECT_TRUE(field["frame"].is_null());
  EXPECT_EQ(field["text"], "7");
  EXPECT_EQ(got["items"][3]["visible"], false);  // its parent is hidden
  // The hidden clip has a named child but no text field, so there is no text to take over, unlike
  // the card.
  EXPECT_TRUE(got["items"][2]["text"].is_null());
  EXPECT_TRUE(got["items"][4]["bounds"].is_null());  // nothing drawn

  // A top made from a movie names its kind, class and folder.
  nlohmann::json own = nlohmann::json::parse(ItemsJson(*c));
  EXPECT_EQ(own["kind"], "card");
  EXPECT_EQ(own["class"], "test/Card");
  EXPECT_EQ(own["folder"], "movies/");
  // Just the text field is listed: the card also holds the box, but that has no name.
  EXPECT_EQ(own["items"].size(), 1u);
}

}  // namespace
