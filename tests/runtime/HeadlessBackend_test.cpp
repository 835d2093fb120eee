/*
 * Drives a stage without a window and checks what comes out: frame times, sound endings, PNG
 * shots, item lists and the log. Frames and RunFor move the virtual clock directly, while Run
 * carries out a parsed script and returns an exit code. A backend is built on a stage that must
 * outlive it, and takes the folder for its files as an optional second argument.
 */
#include "runtime/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TestItems.h"
#include "runtime/Log.h"
#include "runtime/Png.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

// The folder name holds the process id, so parallel runs stay apart. SetUp removes the folder but
// does not create it. The log is shared by the whole process and is emptied so that lines from an
// earlier test do not count.
struct HeadlessBackendTest : ::testing::Test {
  fs::path dir = fs::path(::testing::TempDir()) / ("headless-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(dir);
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Draws at the shape's own origin and places it with SetXY. The returned pointer does not own
  // the shape; it is good as long as the parent keeps the child.
  static Shape* AddRect(Clip& parent, const std::string& name, double x, double y, double w, double h, uint32_t rgb) {
    auto s = Make<Shape>();
    s->SetName(name);
    s->Gfx().BeginFill(rgb);
    s->Gfx().DrawRect(0, 0, w, h);
    s->Gfx().EndFill();
    s->SetXY(x, y);
    return static_cast<Shape*>(parent.AddChild(s));
  }
  // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
  static std::vector<ScriptCommand> Parse(const std::string& text) {
    ScriptParse p = ParseScript(text);
    EXPECT_EQ(p.errorLine, 0) << p.error;
    return p.commands;
  }
};

TEST_F(HeadlessBackendTest, EachFrameAdvancesTheClockByOneFrameTime) {
  for (double fps : {24.0, 25.0, 30.0, 60.0}) {
    SCOPED_TRACE(fps);
    Stage stage(100, 100, fps);
    HeadlessBackend backend(stage);
    std::vector<double> seen;  // stage time at each displayed frame
    stage.Root().OnFrame([&] { seen.push_back(stage.Now()); });
    backend.Frames(3 * int(fps));
    ASSERT_EQ(seen.size(), size_t(3 * fps));
    EXPECT_EQ(stage.FrameCount(), uint64_t(3 * fps));
    // The clock moves before the frame is displayed: at 24 frames a second the first one sees
    // about 41.67 ms, not 0. Frame times such as 1000 / 24 are not exact in binary, hence the
    // tolerance.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], (i + 1) * 1000.0 / fps, 1e-6);
    backend.RunFor(1000);
    // One more second must give exactly one more second of frames, 72 + 24 = 96 at 24 a second,
    // with none lost or gained by rounding.
    EXPECT_EQ(stage.FrameCount(), uint64_t(4 * fps));
  }
}

TEST_F(HeadlessBackendTest, SoundsEndAfterTheirLengthInFrames) {
  Stage stage(100, 100, 24);
  HeadlessBackend backend(stage);
  // Building the backend is enough to connect its sound system to the stage.
  ASSERT_EQ(stage.Sound(), &backend.Sound());
  auto ch = stage.Sound()->Play(std::string(VELUNTO_TEST_DATA) + "/sound/tone8k_id3v1.mp3");  // 250 ms
  uint64_t endedAt = 0;
  ch->OnComplete([&] { endedAt = stage.FrameCount(); });
  backend.Frames(10);
  // Due at 250 ms: the task runs in the turn of frame 6 (250 ms), before that frame.
  EXPECT_EQ(endedAt, 5u);
}

TEST_F(HeadlessBackendTest, ShotWritesTheCurrentFrameAsPng) {
  Stage stage(64, 48, 24);
  stage.SetBackground(0xFFFFFF);
  HeadlessBackend backend(stage, (dir / "shots").string());
  // Covers the pixel (4, 40) sampled below, which must still show the white background.
  AddRect(stage.Root(), "hidden", 0, 32, 16, 16, 0x00FF00)->SetVisible(false);
  AddRect(stage.Root(), "red", 8, 8, 16, 16, 0xFF0000);
  auto* btn = static_cast<Clip*>(stage.Root().AddChild(Make<Clip>()));
  btn->SetName("btn");
  btn->SetXY(40, 8);
  AddRect(*btn, "blue", 0, 0, 16, 16, 0x0000FF);
  btn->On(ev::Click, [btn](Event&) { btn->SetVisible(false); });

  // The click hides the button, and the wait lets a frame pass before the second shot. So (48,
  // 16), inside the blue square, is blue in the first file and white in the second. The folder sub
  // does not exist beforehand.
  int code = backend.Run(Parse("shot before.png\nclick @btn\nwait 1\nshot sub/after.png\n"));
  EXPECT_EQ(code, 0);
  struct Case {
    const char* file;
    int x, y;
    uint32_t argb;
  };
  const Case cases[] = {
      {"before.png", 16, 16, 0xFFFF0000}, {"before.png", 48, 16, 0xFF0000FF}, {"before.png", 4, 40, 0xFFFFFFFF},
      {"sub/after.png", 16, 16, 0xFFFF0000}, {"sub/after.png", 48, 16, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    auto img = LoadPng((dir / "shots" / c.file).string());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 64);
    EXPECT_EQ(img->height, 48);
    EXPECT_EQ(img->At(c.x, c.y), c.argb);
  }
}

TEST_F(HeadlessBackendTest, RunStopsAtQuitOrAtTheFirstFailure) {
  struct Case {
    std::string script;
    int code;
    std::vector<std::string> log;
    bool quit;
  };
  fs::create_directories(dir);
  std::ofstream(dir / "file") << "x";  // a file where the shots folder should be
  // A failing command ends the script with code 1 and a line naming its place, counted from 1, so
  // "b" is not logged. Quitting also skips the rest but returns 0 and sets the stage's quit
  // request, which a failure does not.
  const Case cases[] = {
      {"log a\nquit\nlog b\n", 0, {"a"}, true},
      {"log a\nclick @gone\nlog b\n", 1, {"a", "script line 2: no visible item 'gone'"}, false},
      {"log a\nshot x.png\nlog b\n", 1, {"a", "script line 2: cannot write x.png"}, false},
      {"log a\nitems x.json\nlog b\n", 1, {"a", "script line 2: cannot write x.json"}, false},
      {"log a\nlog b\n", 0, {"a", "b"}, false},
      {"", 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Rows compare the complete log, so it has to start empty for each of them.
    Log::Clear();
    Stage stage(100, 100, 24);
    HeadlessBackend backend(stage, (dir / "file").string());
    EXPECT_EQ(backend.Run(Parse(c.script)), c.code);
    EXPECT_EQ(Log::Lines(), c.log);
    EXPECT_EQ(stage.QuitRequested(), c.quit);
    EXPECT_GE(stage.FrameCount(), 1u);  // the start-up frame
  }
}

TEST_F(HeadlessBackendTest, ItemsWritesTheFrontScreenBesideTheShots) {
  Stage stage(100, 100, 24);
  auto back = std::static_pointer_cast<Clip>(stage.Root().AddChild(Make<Clip>())->Self());
  auto front = std::static_pointer_cast<Clip>(stage.Root().AddChild(Make<Clip>())->Self());
  AddRect(*back, "under", 0, 0, 10, 10, 0xFF0000);
  AddRect(*front, "over", 0, 0, 10, 10, 0x00FF00);
  HeadlessBackend backend(stage, (dir / "shots").string());
  // The list names the front screen first, the reverse of the order in which the two were added to
  // the stage. One item in the file shows that the screen behind is left out.
  backend.SetScreens([&] { return std::vector<Clip*>{front.get(), back.get()}; });
  EXPECT_EQ(backend.Run(Parse("items at/start.json\n")), 0);
  std::ifstream in(dir / "shots" / "at" / "start.json");
  ASSERT_TRUE(in) << "no file in the shots folder";
  nlohmann::json got = nlohmann::json::parse(in);
  ASSERT_EQ(got["items"].size(), 1u);
  EXPECT_EQ(got["items"][0]["path"], "over");
}

TEST_F(HeadlessBackendTest, ProgramQuittingEndsTheRun) {
  Stage stage(100, 100, 24);
  HeadlessBackend backend(stage);
  // The stage quits in the middle of the 100-frame wait. The run must end at that frame with code
  // 0 and never reach the log command.
  stage.Root().OnFrame([&] {
    if (stage.FrameCount() == 3) stage.Quit();
  });
  EXPECT_EQ(backend.Run(Parse("wait 100\nlog never\n")), 0);
  EXPECT_EQ(stage.FrameCount(), 3u);
  EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
