// The movie reader against broken and hostile files: numbers too large for a
// double, values outside what the renderer and the clock can take, nesting
// that would run the program out of stack, and movies that would make more
// items than memory holds. Each is refused with its place, and nothing
// escapes as an exception.

#include <gtest/gtest.h>

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/MovieContext.h"
#include "runtime/MovieJson.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace rt {
namespace {

// A small sound movie with places to put a fault: @TOP@ among the top
// fields, @KEY@ in a keyframe, @KINDS@ among the kinds.
const std::string kBase = R"({"format": "velunto-movie", "version": 1, @TOP@ "top": "main",
  "kinds": {
    "main": {"type": "clip", "frames": 5,
             "children": [{"kind": "box", "keys": [{"frame": 1 @KEY@}]}]},
    "box": {"type": "shape", "graphics": [{"op": "drawRect", "x": 0, "y": 0, "w": 10, "h": 10}]},
    "t": {"type": "text", "text": "7"} @KINDS@
  }})";

// Each mark is swapped for a fragment of JSON, and an empty fragment leaves the sound movie. Text
// for `top` must end with a comma, since another field follows it, while text for `key` and
// `kinds` must begin with one, since both follow something. The marks must stay in kBase: with one
// gone, find gives npos and replace throws std::out_of_range.
std::string Movie(const std::string& top, const std::string& key, const std::string& kinds) {
  std::string s = kBase;
  auto put = [&](const std::string& mark, const std::string& what) { s.replace(s.find(mark), mark.size(), what); };
  put("@TOP@", top);
  put("@KEY@", key);
  put("@KINDS@", kinds);
  return s;
}

// Only brackets, so Nested(3) is [[[]]]: valid JSON whose sole fault is its depth.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Each case puts one fault into the sound movie, so the error can come from nothing else. A new
// limit is tested by adding a row.
TEST(MovieReaderTest, BrokenFilesAreRefusedWithTheirPlace) {
  // The unaltered movie has to parse first; otherwise the cases below could be refused for a fault
  // of kBase itself. The second Parse runs only on failure, to print the error.
  ASSERT_TRUE(MovieJson::Parse(Movie("", "", ""))) << MovieJson::Parse(Movie("", "", "")).error;
  struct Case {
    const char* what;
    std::string top, key, kinds;
    const char* error;  // a part of the expected error text
  };
  // Leaves the graphics array and the kind open, so a case that uses it must add its drawing
  // operations and then close both with ]}.
  const std::string shape = R"(, "s": {"type": "shape", "graphics": [)";
  const Case cases[] = {
      // Numbers beyond a double, anywhere in the file.
      {"huge stage width", R"("width": 1e400,)", "", "", "width: number 1e400 is too large"},
      {"huge position", "", R"(, "x": -1e400)", "", "kinds.main.children[0].keys[0].x: number -1e400 is too large"},
      {"huge matrix entry", "", R"(, "matrix": [1, 0, 0, 1e999, 0, 0])", "",
       "kinds.main.children[0].keys[0].matrix[3]: number 1e999 is too large"},
      {"huge unknown field", R"("note": {"n": 1E+400},)", "", "", "note.n: number 1E+400 is too large"},
      // The file's own shape.
      {"field given twice", R"("fps": 24, "fps": 30,)", "", "", "fps: is given twice"},
      {"kind given twice", "", "", R"(, "t": {"type": "text"})", "kinds.t: is given twice"},
      {"arrays nested deeply", "\"deep\": " + Nested(100) + ",", "", "", "nested more than 64 levels deep"},
      // The stage and the clock.
      {"stage width 1e308", R"("width": 1e308,)", "", "", "width: must lie in 1..4096"},
      {"stage 32767 high", R"("height": 32767,)", "", "", "height: must lie in 1..4096"},
      {"stage below a pixel", R"("width": 0.5,)", "", "", "width: must lie in 1..4096"},
      {"fps near zero", R"("fps": 1e-300,)", "", "", "fps: must lie in 1..120"},
      {"fps of a million", R"("fps": 1000000,)", "", "", "fps: must lie in 1..120"},
      {"frames without end", "", "", R"(, "c": {"type": "clip", "frames": 2000000000})",
       "kinds.c.frames: must lie in 1..10000"},
      // Text.
      {"text size 65536", "", "", R"(, "u": {"type": "text", "size": 65536})", "kinds.u.size: must lie in 1..1000"},
      {"text size 1e30", "", "", R"(, "u": {"type": "text", "size": 1e30})", "kinds.u.size: must lie in 1..1000"},
      {"text box too wide", "", "", R"(, "u": {"type": "text", "width": 1e9})", "kinds.u.width: must lie in 0..100000"},
      {"text box negative", "", "", R"(, "u": {"type": "text", "height": -1})", "kinds.u.height: must lie in 0..100000"},
      // Files named by the movie stay inside its folder.
      {"image outside the folder", "", "", R"(, "b": {"type": "bitmap", "image": "../secret.png"})",
       "kinds.b.image: must be a path inside the movie's folder, not \"../secret.png\""},
      {"image by absolute path", "", "", R"(, "b": {"type": "bitmap", "image": "/etc/x.png"})",
       "kinds.b.image: must be a path inside the movie's folder"},
      {"image climbing in the middle", "", "", R"(, "b": {"type": "bitmap", "image": "a/../../x.png"})",
       "kinds.b.image: must be a path inside the movie's folder"},
      {"image with a backslash", "", "", R"(, "b": {"type": "bitmap", "image": "a\\x.png"})",
       "kinds.b.image: must not hold a backslash"},
      {"sound outside the folder", "", "",
       R"(, "c": {"type": "clip", "frames": 1, "actions": {"1": [{"op": "sound", "sound": "../../a.mp3"}]}})",
       "kinds.c.actions.1[0].sound: must be a path inside the movie's folder"},
      // Keyframes.
      {"position far away", "", R"(, "y": 1e7)", "", "keys[0].y: must lie in -100000..100000"},
      {"scale 1e30", "", R"(, "scaleX": 1e30)", "", "keys[0].scaleX: must lie in -1000..1000"},
      {"rotation 1e9", "", R"(, "rotation": 1e9)", "", "keys[0].rotation: must lie in -3600..3600"},
      {"skew 1e9", "", R"(, "skewY": -1e9)", "", "keys[0].skewY: must lie in -3600..3600"},
      {"matrix scale 5000", "", R"(, "matrix": [5000, 0, 0, 1, 0, 0])", "", "keys[0].matrix[0]: must lie in -1000..1000"},
      {"matrix far away", "", R"(, "matrix": [1, 0, 0, 1, 0, 1e6])", "", "keys[0].matrix[5]: must lie in -100000..100000"},
      {"colour offset 300", "", R"(, "color": {"redOffset": 300})", "", "keys[0].color.redOffset: must lie in -255..255"},
      {"colour multiplier 1e9", "", R"(, "color": {"blueMultiplier": 1e9})", "",
       "keys[0].color.blueMultiplier: must lie in -10..10"},
      {"glow blur 1e6", "", R"(, "glow": [{"blurX": 1e6}])", "", "keys[0].glow[0].blurX: must lie in 0..255"},
      {"glow quality 100", "", R"(, "glow": [{"quality": 100}])", "", "keys[0].glow[0].quality: must lie in 1..15"},
      {"glow alpha 2", "", R"(, "glow": [{"alpha": 2}])", "", "keys[0].glow[0].alpha: must lie in 0..1"},
      {"nine glows", "", R"(, "glow": [{}, {}, {}, {}, {}, {}, {}, {}, {}])", "", "keys[0].glow: at most 8 glows"},
      // Drawings.
      {"rectangle too wide", "", "", shape + R"({"op": "drawRect", "x": 0, "y": 0, "w": 1e7, "h": 1}]})",
       "kinds.s.graphics[0].w: must lie in -100000..100000"},
      {"negative radius", "", "", shape + R"({"op": "drawCircle", "x": 0, "y": 0, "r": -1}]})",
       "kinds.s.graphics[0].r: must lie in 0..100000"},
      {"line too thick", "", "", shape + R"({"op": "noLine"}, {"op": "lineStyle", "thickness": 1e6}]})",
       "kinds.s.graphics[1].thickness: must lie in 0..1000"},
      {"fill alpha 2", "", "", shape + R"({"op": "beginFill", "alpha": 2}]})", "kinds.s.graphics[0].alpha: must lie in 0..1"},
      {"gradient stop past the end", "", "",
       shape + R"({"op": "beginLinearGradient", "x0": 0, "y0": 0, "x1": 1, "y1": 1,
                   "stops": [{"offset": 0}, {"offset": 2}]}]})",
       "kinds.s.graphics[0].stops[1].offset: must lie in 0..1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared outside the macro so that the checks below can read it after the assignment inside
    // EXPECT_NO_THROW.
    MovieJson::Result r;
    EXPECT_NO_THROW(r = MovieJson::Parse(Movie(c.top, c.key, c.kinds)));
    EXPECT_FALSE(r);
    // A search, not a comparison: some rows give the whole place from kinds.main on, others only
    // its tail, such as keys[0].y.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "error was: " << r.error;
    // A refusal has to come in the reader's own words, not as the text of a caught exception
    // passed on.
    EXPECT_EQ(r.error.find("json.exception"), std::string::npos) << r.error;
  }
}

// A chain of clip kinds c0 > c1 > ... each placing the next `copies` times;
// the last one places `last` (a shape, or c0 to close a loop).
std::string Chain(int levels, int copies = 1, const std::string& last = "box") {
  // The text grows with levels times copies, while the items it describes grow as copies to the
  // power of levels. Chain(2, 3) writes two clip kinds with three placements each, yet stands for
  // 1 + 3 + 9 = 13 items. At least one level is needed, because the top is named c0.
  std::string kinds;
  for (int i = 0; i < levels; ++i) {
    std::string next = i + 1 < levels ? "c" + std::to_string(i + 1) : last;
    std::string children;
    // The separator goes before each placement but the first, as JSON allows no trailing comma.
    for (int n = 0; n < copies; ++n) children += std::string(n ? ", " : "") + R"({"kind": ")" + next + R"("})";
    // This entry can end with a comma even on the last level, because the box kind is written
    // after the loop.
    kinds += R"("c)" + std::to_string(i) + R"(": {"type": "clip", "children": [)" + children + "]},\n";
  }
  return R"({"format": "velunto-movie", "version": 1, "top": "c0", "kinds": {)" + kinds +
         R"("box": {"type": "shape"}}})";
}

// Counts the item itself and then goes down through first children only, which is enough for
// chains with one child per clip. A clip holding a clip holding a shape gives 3. It loops instead
// of recursing, so the measuring itself needs no stack however deep the tree is.
int Depth(const Item& item) {
  int depth = 1;
  // The cast yields null for anything but a clip, which ends the loop at a shape; an empty clip
  // ends it through the break.
  for (const Item* at = &item; auto* clip = dynamic_cast<const Clip*>(at);) {
    at = clip->ChildAt(0);
    if (!at) break;
    ++depth;
  }
  return depth;
}

// Checks both sides of the limit: a chain of exactly kMaxNesting clips parses and can be built,
// and one clip more is refused.
TEST(MovieReaderTest, ClipsNestUpToTheLimit) {
  auto r = MovieJson::Parse(Chain(MovieLimits::kMaxNesting));
  ASSERT_TRUE(r) << r.error;
  auto context = std::make_shared<MovieContext>(r.movie, "");
  auto top = context->Instantiate("c0");
  ASSERT_TRUE(top);
  // The clips c0 to c255 make 256 levels, and the box placed by c255 is level 257.
  EXPECT_EQ(Depth(*top), MovieLimits::kMaxNesting + 1);  // the shape at the bottom

  r = MovieJson::Parse(Chain(MovieLimits::kMaxNesting + 1));
  EXPECT_FALSE(r);
  // The error names c0, the outermost clip, as it is the one whose contents reach too deep.
  EXPECT_NE(r.error.find("kinds.c0: holds clips nested more than 256 levels deep"), std::string::npos) << r.error;
}

// At 20000 levels a check that called itself once per level could exhaust the stack before it
// reported anything. Both walks are tried: a chain that ends, and one that returns to its start.
TEST(MovieReaderTest, ThousandsOfLevelsAreRefusedWithoutRunningOutOfStack) {
  auto deep = MovieJson::Parse(Chain(20000));
  EXPECT_FALSE(deep);
  EXPECT_NE(deep.error.find("nested more than 256 levels deep"), std::string::npos) << deep.error;

  // The last kind, c19999, places c0 again. This chain is also deeper than the limit, but the loop
  // is what must be reported.
  auto loop = MovieJson::Parse(Chain(20000, 1, "c0"));
  EXPECT_FALSE(loop);
  // rfind with position 0 can match only at the start, so this is a starts-with test. The message
  // lists thousands of names, hence the cut to 100 characters when it is printed.
  EXPECT_EQ(loop.error.rfind("kinds.c0: contains itself (c0 -> c1 -> ", 0), 0) << loop.error.substr(0, 100);
  EXPECT_NE(loop.error.find("c19999 -> c0)"), std::string::npos);
}

// Both chains are far shallower than the nesting limit, so only the number of items can decide.
// The first makes 11111 items, under the bound of 100000. The second is a short text of twelve
// clip kinds, but its total would not fit a 32-bit counter, so the count has to stop or saturate
// early.
TEST(MovieReaderTest, ClipsThatMultiplyTheirItemsAreRefused) {
  // 1 + 10 + ... + 10^4 items: well within bounds.
  EXPECT_TRUE(MovieJson::Parse(Chain(4, 10)));
  // Twelve levels of ten copies each would make 10^12 shapes.
  auto r = MovieJson::Parse(Chain(12, 10));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("would hold more than 100000 items"), std::string::npos) << r.error;
}

TEST(MovieReaderTest, MovieMadeInCodeTooDeepBuildsOnlyToTheLimit) {
  // Validate would refuse it; a context given it anyway builds the levels it
  // may and leaves the deeper clips empty.
  auto r = MovieJson::Parse(Chain(20));
  // This small movie is parsed only to borrow its box kind for the movie put together below.
  ASSERT_TRUE(r);
  auto movie = std::make_shared<MovieData>();
  const int levels = 5000;
  for (int i = 0; i < levels; ++i) {
    // No type is set here: the chain relies on a default KindData being a clip.
    KindData k;
    k.name = "c" + std::to_string(i);
    Placement p;
    p.kind = i + 1 < levels ? "c" + std::to_string(i + 1) : "box";
    p.keys.push_back(KeyState{});
    k.placements.push_back(p);
    movie->kinds[k.name] = k;
  }
  movie->kinds["box"] = r.movie->kinds.at("box");
  movie->top = "c0";
  // Validate is called directly because this movie never goes through Parse; it returns the error
  // text instead of a result.
  EXPECT_NE(MovieJson::Validate(*movie).find("nested more than 256 levels deep"), std::string::npos);

  // Taken before the context is made, so that Log::Since returns only the lines written from here
  // on.
  uint64_t logged = Log::Written();
  auto context = std::make_shared<MovieContext>(movie, "");
  auto top = context->Instantiate("c0");
  ASSERT_TRUE(top);
  // The same number as for the deepest allowed movie, but made up differently: c0 to c255 are 256
  // filled clips, and level 257 is c256, present but empty instead of a shape.
  EXPECT_EQ(Depth(*top), MovieLimits::kMaxNesting + 1);
  auto lines = Log::Since(logged);
  // One line for thousands of missing levels: nothing is built below c256, so nothing there can
  // complain.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "kind c256 is nested more than 256 clips deep; left empty");
}

// Takes the fault through the whole loading path, from a file on disk to the holder, where a
// refusal must show as a state and a log line.
TEST(MovieReaderTest, AHolderGivenAHugeNumberStaysEmpty) {
  // The process id keeps test programs running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("velunto-reader-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "game1.vmv").string();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load is given its path.
  std::ofstream(path) << Movie("", R"(, "alpha": 1e400)", "");
  Stage stage(1280, 720, 24);
  auto holder = Holder::Create();
  stage.Root().AddChild(holder);
  uint64_t logged = Log::Written();
  bool arrived = false;
  // The callback writes to a local by reference, which works because the tick below happens while
  // that local is still alive.
  holder->Load(path, [&](Clip&) { arrived = true; });
  stage.Tick(100);
  EXPECT_EQ(holder->GetState(), Holder::State::Failed);
  EXPECT_FALSE(arrived);
  EXPECT_EQ(holder->NumChildren(), 0);
  auto lines = Log::Since(logged);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("kinds.main.children[0].keys[0].alpha: number 1e400 is too large"), std::string::npos) << lines[0];
  std::filesystem::remove_all(dir);
}

// Sizes that code sets past what movies may hold reach neither pango nor
// cairo: a critical warning from them fails the test.
TEST(MovieReaderTest, RendererBoundsTextSizes) {
  // GLib now aborts the whole program on such a message. The call returns the former mask, which
  // the last line puts back; keep to EXPECT in between, since a failed ASSERT would return before
  // that.
  GLogLevelFlags old = g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
  Stage stage(200, 100, 24);
  Renderer renderer(200, 100);
  // The fields differ only in text size, so their painted areas can be compared. The box is 1e12
  // wide, also far beyond the 100000 a movie file may give.
  auto field = [&](double size) {
    auto f = Make<TextField>();
    f->SetBox(1e12, 100);
    TextStyle style;
    style.size = size;
    f->SetStyle(style);
    f->SetMultiline(true);
    f->SetText("7");
    return f;
  };
  auto largest = field(MovieLimits::kMaxTextSize);
  stage.Root().AddChild(largest);
  renderer.Render(stage);
  // The area painted at the largest allowed size is the measure for the larger ones: equal areas
  // mean that the size was held at the limit.
  Rect drawn = largest->Render().painted;
  for (double size : {65536.0, 1e30}) {
    SCOPED_TRACE(size);
    auto huge = field(size);
    stage.Root().RemoveChildren();
    stage.Root().AddChild(huge);
    renderer.Render(stage);
    EXPECT_EQ(huge->Render().painted, drawn);
  }
  // Text scaled up beyond any screen is not drawn at all.
  auto small = field(24);
  // Text of size 24 becomes 24 million units high on a stage of 100.
  small->SetScaleX(1e6);
  small->SetScaleY(1e6);
  stage.Root().RemoveChildren();
  stage.Root().AddChild(small);
  renderer.Invalidate();
  renderer.Render(stage);
  // Opaque white in the middle of the stage means that the background alone was drawn.
  EXPECT_EQ(renderer.PixelAt(100, 50), 0xFFFFFFFFu);
  g_log_set_always_fatal(old);
}

}  // namespace
}  // namespace rt
