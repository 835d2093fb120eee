// Reading and writing movie files: the forms a document may take, the faults
// it is refused for, and writing that reads back to the same movie.
#include "runtime/MovieJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include <nlohmann/json.hpp>

using namespace rt;
using nlohmann::json;

namespace {

const std::string kData = VELUNTO_TEST_DATA "/movies/";

// The smallest valid movie: a top clip with one placed shape.
json Base() {
  // The fault cases below each edit a spot of this document and quote its numbers: 5 frames, the
  // label end at 5, child id 1 spanning 1 to 5, and a second keyframe that has an x. Changing any
  // of these means checking those cases too.
  return json::parse(R"({
    "format": "velunto-movie", "version": 1, "top": "main",
    "kinds": {
      "main": {"type": "clip", "frames": 5, "labels": {"end": 5},
               "children": [{"id": 1, "kind": "box", "name": "a", "from": 1, "to": 5,
                             "keys": [{"frame": 1}, {"frame": 3, "x": 4}]}]},
      "box": {"type": "shape", "graphics": [{"op": "drawRect", "x": 0, "y": 0, "w": 10, "h": 10}]}
    }
  })");
}

// Goes through text, so the cases exercise the whole reader and not just the handling of a parsed
// document.
MovieJson::Result ParseJson(const json& j) { return MovieJson::Parse(j.dump()); }

void ExpectSameCommands(const Graphics& a, const Graphics& b) {
  // The sizes are asserted, not just expected, because the loop indexes both lists. A fatal
  // failure leaves this helper only; the calling test runs on.
  ASSERT_EQ(a.Commands().size(), b.Commands().size());
  for (size_t i = 0; i < a.Commands().size(); ++i) {
    const auto &x = a.Commands()[i], &y = b.Commands()[i];
    EXPECT_EQ(x.op, y.op) << i;
    // All six number slots are compared whatever the operation, so a slot that an operation does
    // not use must also come back with its former value.
    for (int n = 0; n < 6; ++n) EXPECT_EQ(x.v[n], y.v[n]) << i << " v" << n;
    EXPECT_EQ(x.color, y.color) << i;
    EXPECT_EQ(x.alpha, y.alpha) << i;
    ASSERT_EQ(x.stops.size(), y.stops.size()) << i;
    for (size_t s = 0; s < x.stops.size(); ++s) {
      EXPECT_EQ(x.stops[s].offset, y.stops[s].offset);
      EXPECT_EQ(x.stops[s].color, y.stops[s].color);
      EXPECT_EQ(x.stops[s].alpha, y.stops[s].alpha);
    }
  }
}

void ExpectSameMovie(const MovieData& a, const MovieData& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.fps, b.fps);
  EXPECT_EQ(a.background, b.background);
  EXPECT_EQ(a.top, b.top);
  // Equal sizes, together with every name of a being found in b, mean that both movies hold the
  // same set of kinds. The actions of a kind are compared in the same way.
  ASSERT_EQ(a.kinds.size(), b.kinds.size());
  for (auto& [name, x] : a.kinds) {
    // Puts the name of the kind into every failure message of this round, which the bare field
    // comparisons would not show.
    SCOPED_TRACE(name);
    ASSERT_TRUE(b.kinds.count(name));
    const KindData& y = b.kinds.at(name);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.type, y.type);
    EXPECT_EQ(x.className, y.className);
    EXPECT_EQ(x.frames, y.frames);
    EXPECT_EQ(x.labels, y.labels);
    EXPECT_EQ(x.mouseChildren, y.mouseChildren);
    ASSERT_EQ(x.actions.size(), y.actions.size());
    for (auto& [frame, list] : x.actions) {
      ASSERT_TRUE(y.actions.count(frame)) << frame;
      const auto& other = y.actions.at(frame);
      ASSERT_EQ(list.size(), other.size());
      for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].op, other[i].op);
        EXPECT_EQ(list[i].sound, other[i].sound);
        EXPECT_EQ(list[i].frame, other[i].frame);
      }
    }
    // Placements are matched by position, so a writer that reordered the children would fail here
    // even if nothing was lost.
    ASSERT_EQ(x.placements.size(), y.placements.size());
    for (size_t i = 0; i < x.placements.size(); ++i) {
      const Placement &p = x.placements[i], &q = y.placements[i];
      EXPECT_EQ(p.id, q.id);
      EXPECT_EQ(p.kind, q.kind);
      EXPECT_EQ(p.name, q.name);
      EXPECT_EQ(p.from, q.from);
      EXPECT_EQ(p.to, q.to);
      EXPECT_EQ(p.mouseEnabled, q.mouseEnabled);
      ASSERT_EQ(p.keys.size(), q.keys.size());
      for (size_t k = 0; k < p.keys.size(); ++k) {
        EXPECT_EQ(p.keys[k].frame, q.keys[k].frame);
        EXPECT_EQ(p.keys[k].matrix, q.keys[k].matrix);
        EXPECT_EQ(p.keys[k].alpha, q.keys[k].alpha);
        EXPECT_EQ(p.keys[k].visible, q.keys[k].visible);
        EXPECT_EQ(p.keys[k].color, q.keys[k].color);
        EXPECT_EQ(p.keys[k].filters, q.keys[k].filters);
        EXPECT_EQ(p.keys[k].tween, q.keys[k].tween);
      }
    }
    ExpectSameCommands(x.graphics, y.graphics);
    EXPECT_EQ(x.text, y.text);
    EXPECT_EQ(x.style, y.style);
    EXPECT_EQ(x.width, y.width);
    EXPECT_EQ(x.height, y.height);
    EXPECT_EQ(x.multiline, y.multiline);
    EXPECT_EQ(x.image, y.image);
  }
}

// A movie that sets every field to something other than its default.
MovieData RichMovie() {
  MovieData m;
  m.width = 1024.5;
  m.height = 600;
  m.fps = 30;
  m.background = 0x102030;
  m.top = "main";

  KindData main;
  main.name = "main";
  main.className = "lession5/game1";
  // The labels, actions and spans set below must all stay within these 12 frames, since the test
  // validates this movie before writing it.
  main.frames = 12;
  main.mouseChildren = false;
  main.labels = {{"start", 1}, {"end", 12}};
  // Two actions on one frame check that their order survives. The space in the path checks that it
  // is kept as it is.
  main.actions[1] = {{FrameAction::Op::Sound, "Sounds/a b.mp3", 0}, {FrameAction::Op::Play, "", 0}};
  main.actions[10] = {{FrameAction::Op::GotoAndPlay, "", 2}};
  main.actions[11] = {{FrameAction::Op::GotoAndStop, "", 12}};
  main.actions[12] = {{FrameAction::Op::Stop, "", 0}};
  Placement p;
  p.id = 7;
  p.kind = "box";
  p.name = "btn0";
  p.from = 2;
  p.to = 9;
  p.mouseEnabled = false;
  KeyState k1;
  k1.frame = 2;
  // The four factors are cos 30 = 0.8660254037844387 and sin 30 = 0.5 with their signs. A value
  // with this many digits shows whether the writer shortens numbers.
  k1.matrix = {0.8660254037844387, 0.5, -0.5, 0.8660254037844387, 12.25, -3};  // turned 30 degrees
  k1.alpha = 0.35;
  k1.visible = false;
  k1.color.redMultiplier = 0.5;
  k1.color.greenMultiplier = 0;
  k1.color.blueMultiplier = 2;
  k1.color.redOffset = 10;
  k1.color.greenOffset = -20;
  k1.color.blueOffset = 255;
  // The alpha multiplier is not set here: the reader refuses that field, as the keyframe's own
  // alpha takes its place.
  k1.color.alphaOffset = 1.5;
  GlowFilter g;
  g.color = 0x00FF7F;
  g.alpha = 0.25;
  g.blurX = 3;
  g.blurY = 9.5;
  g.strength = 4;
  g.quality = 3;
  g.inner = true;
  g.knockout = true;
  // The second filter has only default values. It still has to be written as an entry, or the list
  // would come back one shorter.
  k1.filters = {g, GlowFilter{}};
  k1.tween = true;
  KeyState k2;
  k2.frame = 9;
  // The negative scale mirrors the item, and the tiny offset checks that small numbers are not
  // rounded away to 0.
  k2.matrix = Matrix::Translate(0.1, 1e-7) * Matrix::Scale(-1, 3.5);
  main.placements = {p};
  // The assignment above copied p, so the keys have to be set on the stored placement; setting
  // them on p now would have no effect.
  main.placements[0].keys = {k1, k2};
  Placement q;
  q.id = 8;
  q.kind = "label";
  q.from = 1;
  q.to = 12;
  // A default keyframe sits at frame 1, which fits only because this span starts there: the first
  // keyframe must lie on the first frame of the span. The placement has no name, so that case is
  // covered as well.
  q.keys = {KeyState{}};
  main.placements.push_back(q);
  // The map takes a copy, so later changes to main would not reach the movie.
  m.kinds["main"] = main;

  KindData box;
  box.name = "box";
  box.type = Item::Type::Shape;
  // A reference, so the drawing calls below are recorded in the kind itself. Together they cover
  // line, fill, path, shape and gradient commands, because each has its own form in the file.
  Graphics& gfx = box.graphics;
  gfx.LineStyle(2.5, 0xABCDEF, 0.5);
  gfx.NoLine();
  gfx.LineStyle(1);
  gfx.MoveTo(1, 2);
  gfx.LineTo(3.25, 4);
  gfx.CurveTo(5, 6, 7, 8);
  gfx.BeginFill(0xFF0000, 0.75);
  gfx.DrawRect(0, 1, 2, 3);
  gfx.DrawRoundRect(4, 5, 6, 7, 8);
  gfx.DrawCircle(9, 10, 11);
  gfx.DrawEllipse(12, 13, 14, 15);
  gfx.EndFill();
  gfx.BeginLinearGradient(0, 0, 100, 50, {{0, 0x000000, 1}, {0.5, 0x808080, 0.5}, {1, 0xFFFFFF, 0}});
  gfx.DrawRect(0, 0, 100, 50);
  gfx.EndFill();
  m.kinds["box"] = box;

  KindData label;
  label.name = "label";
  label.type = Item::Type::Text;
  // A character outside ASCII, a line break and quotes: the last two must be escaped in JSON, and
  // all must read back unchanged.
  label.text = "数 12\n\"quoted\"";
  label.style.font = "WenQuanYi Micro Hei";
  label.style.size = 31.5;
  // The leading zeros matter, because a colour is written as "#RRGGBB" and a writer that dropped
  // them would produce text the reader refuses.
  label.style.color = 0x00000F;
  label.style.align = TextStyle::Align::Right;
  label.style.bold = true;
  label.width = 220;
  // A height of 0 is valid for a text field, unlike the size of the movie, which must be at least
  // 1.
  label.height = 0;
  label.multiline = true;
  m.kinds["label"] = label;

  KindData pic;
  pic.name = "pic";
  pic.type = Item::Type::Bitmap;
  pic.image = "images/pic.png";
  m.kinds["pic"] = pic;
  return m;
}

TEST(MovieJsonTest, WrittenMovieReadsBackTheSame) {
  MovieData m = RichMovie();
  // An empty string means no faults. Checking this first keeps a mistake in RichMovie from looking
  // like a fault of the writer or the reader.
  ASSERT_EQ(MovieJson::Validate(m), "");
  std::string text = MovieJson::Write(m);
  auto back = MovieJson::Parse(text);
  ASSERT_TRUE(back) << back.error;
  ExpectSameMovie(m, *back.movie);
  // Comparing the text as well catches what the field comparison cannot, such as an order of keys
  // that changes between two writes.
  EXPECT_EQ(MovieJson::Write(*back.movie), text) << "the text is stable across a round trip";
  EXPECT_EQ(text.back(), '\n');
}

TEST(MovieJsonTest, WriterSortsKeysAndLeavesDefaultsOut) {
  MovieData m;
  m.top = "main";
  KindData main;
  main.name = "main";
  Placement p;
  p.id = 1;
  p.kind = "main2";
  p.keys = {KeyState{}};
  main.placements = {p};
  m.kinds["main"] = main;
  KindData other;
  other.name = "main2";
  m.kinds["main2"] = other;
  json j = json::parse(MovieJson::Write(m));
  // The type is written even though clip is the default, while the default frame count and all
  // other fields are left out.
  EXPECT_EQ(j["kinds"]["main2"], json::parse(R"({"type": "clip"})"));
  // A keyframe likewise keeps its frame even when it is the default 1, and drops the rest.
  EXPECT_EQ(j["kinds"]["main"]["children"][0]["keys"][0], json::parse(R"({"frame": 1})"));
  // Top-level keys in sorted order, whole numbers without a fraction.
  std::string text = MovieJson::Write(m);
  // find gives the first position of each quoted key, so comparing the positions checks the order.
  // It has to be done on the text, as a parsed document no longer shows how the keys were laid
  // out.
  EXPECT_LT(text.find("\"background\""), text.find("\"fps\""));
  EXPECT_LT(text.find("\"fps\""), text.find("\"kinds\""));
  EXPECT_LT(text.find("\"kinds\""), text.find("\"width\""));
  // The size of the movie is written although 720 is the default. The comma in the pattern rules
  // out "720.0".
  EXPECT_NE(text.find("\"height\": 720,"), std::string::npos) << text;
}

TEST(MovieJsonTest, FieldsLeftOutTakeTheirDefaults) {
  // The first child gives nothing but its kind; the second also starts late, which shows that its
  // keyframe follows the span and is not fixed at frame 1.
  auto r = MovieJson::Parse(R"({"format": "velunto-movie", "version": 1, "top": "main",
    "kinds": {"main": {"type": "clip", "frames": 4, "children": [{"kind": "t"}, {"kind": "t", "from": 2}]},
              "t": {"type": "text"}}})");
  ASSERT_TRUE(r) << r.error;
  const MovieData& m = *r.movie;
  EXPECT_EQ(m.width, 1280);
  EXPECT_EQ(m.height, 720);
  EXPECT_EQ(m.fps, 24);
  EXPECT_EQ(m.background, 0xFFFFFFu);
  const KindData& main = m.kinds.at("main");
  EXPECT_EQ(main.name, "main");
  EXPECT_TRUE(main.mouseChildren);
  ASSERT_EQ(main.placements.size(), 2u);
  const Placement& second = main.placements[1];
  EXPECT_EQ(second.id, 2) << "ids count from 1 in list order";
  EXPECT_EQ(second.from, 2);
  EXPECT_EQ(second.to, 4) << "to the clip's last frame";
  ASSERT_EQ(second.keys.size(), 1u);
  EXPECT_EQ(second.keys[0].frame, 2) << "one plain keyframe where the span starts";
  EXPECT_EQ(second.keys[0].matrix, Matrix{});
  EXPECT_TRUE(second.mouseEnabled);
  const KindData& t = m.kinds.at("t");
  EXPECT_EQ(t.style, TextStyle{});
  EXPECT_EQ(t.width, 100);
  EXPECT_EQ(t.height, 30);
}

TEST(MovieJsonTest, KeyframeTransformForms) {
  struct Case {
    const char* key;
    Matrix expected;
  };
  // A matrix lists a, b, c, d and then the position. Scale and angle combine as a = scaleX * cos,
  // b = scaleX * sin, c = -scaleY * sin, d = scaleY * cos. With rotation 90 and scaleX 2 that is
  // 0, 2, -1, 0. skewY turns only the first pair and skewX only the second, so skewX 90 leaves 1,
  // 0 and gives -1, 0.
  const Case cases[] = {
      {R"({"x": 10, "y": -5})", Matrix::Translate(10, -5)},
      {R"({"x": 1, "scaleX": 2, "scaleY": 0.5})", {2, 0, 0, 0.5, 1, 0}},
      {R"({"rotation": 90, "scaleX": 2})", {0, 2, -1, 0, 0, 0}},
      {R"({"rotation": -90})", {0, -1, 1, 0, 0, 0}},
      {R"({"skewX": 90})", {1, 0, -1, 0, 0, 0}},
      {R"({"skewY": 180, "y": 3})", {-1, 0, 0, 1, 0, 3}},
      {R"({"matrix": [0.5, 0.1, -0.2, 3, 7, 8]})", {0.5, 0.1, -0.2, 3, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    json j = Base();
    json key = json::parse(c.key);
    // The new key replaces the first one entirely, so it needs the frame on which the span starts
    // or the reader would refuse it.
    key["frame"] = 1;
    j["kinds"]["main"]["children"][0]["keys"][0] = key;
    auto r = ParseJson(j);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.movie->kinds.at("main").placements[0].keys[0].matrix, c.expected);
  }
}

TEST(MovieJsonTest, GotoActionMayNameALabel) {
  json j = Base();
  j["kinds"]["main"]["actions"] = json::parse(R"({"2": [{"op": "gotoAndStop", "label": "end"}]})");
  auto r = ParseJson(j);
  ASSERT_TRUE(r) << r.error;
  const FrameAction& a = r.movie->kinds.at("main").actions.at(2).at(0);
  EXPECT_EQ(a.op, FrameAction::Op::GotoAndStop);
  // The label is resolved while reading: end stands at frame 5 in the base document, and the
  // action holds that number.
  EXPECT_EQ(a.frame, 5);
}

TEST(MovieJsonTest, FaultsAreRefusedWithWhereTheyAre) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    const char* error;  // a part of the expected error text
  };
  // The return type has to be spelled out. Without it the lambda would return a copy, and the
  // edits would never reach the document under test.
  const auto child = [](json& j) -> json& { return j["kinds"]["main"]["children"][0]; };
  // Each row makes one change to the base document and names the text it must cause, mostly with
  // the path to the spot. With to set to 6 in a clip of 5 frames the message is "span 1..6 is not
  // inside 1..5". The row for keys out of order sets the second key to frame 1, the same as the
  // first, so equal frames are refused too. The row for a matrix with x edits the second key
  // because that one already has an x.
  const Case cases[] = {
      {"wrong format", [](json& j) { j["format"] = "other"; }, "format: must be \"velunto-movie\""},
      {"format missing", [](json& j) { j.erase("format"); }, "format: must be"},
      {"newer version", [](json& j) { j["version"] = 2; }, "version: unsupported version 2"},
      {"no top", [](json& j) { j.erase("top"); }, "missing field \"top\""},
      {"top not a kind", [](json& j) { j["top"] = "nope"; }, "top: no kind \"nope\""},
      {"top not a clip", [](json& j) { j["top"] = "box"; }, "top: kind \"box\" is not a clip"},
      {"unknown top field", [](json& j) { j["colour"] = "#FFFFFF"; }, "unknown field \"colour\""},
      {"size of 0", [](json& j) { j["width"] = 0; }, "width: must lie in 1..4096"},
      {"fps as text", [](json& j) { j["fps"] = "24"; }, "fps: must be a number"},
      {"bad colour", [](json& j) { j["background"] = "#FFF"; }, "background: must be a colour \"#RRGGBB\""},
      {"bad type", [](json& j) { j["kinds"]["box"]["type"] = "sprite"; }, "kinds.box.type: unknown type \"sprite\""},
      {"typo in a key", [&](json& j) { child(j)["keys"][1]["scalex"] = 2; },
       "kinds.main.children[0].keys[1]: unknown field \"scalex\""},
      {"fractional frame", [&](json& j) { child(j)["keys"][1]["frame"] = 2.5; },
       "kinds.main.children[0].keys[1].frame: must be an integer"},
      {"missing child kind", [&](json& j) { child(j)["kind"] = "ghost"; },
       "kinds.main.children[0].kind: no kind \"ghost\""},
      {"span past the end", [&](json& j) { child(j)["to"] = 6; }, "kinds.main.children[0]: span 1..6 is not inside 1..5"},
      {"span backwards", [&](json& j) { child(j)["from"] = 3, child(j)["to"] = 2; }, "span 3..2"},
      {"first key late", [&](json& j) { child(j)["keys"][0]["frame"] = 2; }, "the first keyframe must be at frame 1"},
      {"keys out of order", [&](json& j) { child(j)["keys"][1]["frame"] = 1; }, "keys[1].frame: keyframes must be in rising frame order"},
      {"no keys", [&](json& j) { child(j)["keys"] = json::array(); }, "needs at least one keyframe"},
      {"alpha above 1", [&](json& j) { child(j)["keys"][0]["alpha"] = 1.5; }, "keys[0].alpha: must lie in 0..1"},
      {"matrix with x", [&](json& j) { child(j)["keys"][1]["matrix"] = {1, 0, 0, 1, 0, 0}; },
       "\"matrix\" and \"x\" exclude each other"},
      {"short matrix", [&](json& j) { child(j)["keys"][0]["matrix"] = {1, 0, 0, 1}; }, "must hold six numbers"},
      {"rotation with skew", [&](json& j) { child(j)["keys"][0]["rotation"] = 5, child(j)["keys"][0]["skewX"] = 1; },
       "\"rotation\" and \"skewX\"/\"skewY\" exclude each other"},
      {"alpha multiplier", [&](json& j) { child(j)["keys"][0]["color"] = {{"alphaMultiplier", 0.5}}; },
       "the keyframe's \"alpha\" sets it"},
      {"same id twice", [&](json& j) { j["kinds"]["main"]["children"].push_back(child(j)); },
       "kinds.main.children[1].id: id 1 is used twice"},
      {"label past the end", [](json& j) { j["kinds"]["main"]["labels"]["late"] = 9; }, "kinds.main.labels.late: frame 9 is outside 1..5"},
      {"action past the end", [](json& j) { j["kinds"]["main"]["actions"]["6"] = {{{"op", "stop"}}}; },
       "kinds.main.actions.6: frame 6 is outside 1..5"},
      {"action key not a number", [](json& j) { j["kinds"]["main"]["actions"]["end"] = {{{"op", "stop"}}}; },
       "kinds.main.actions.end: an action key must be a frame number"},
      {"unknown op", [](json& j) { j["kinds"]["main"]["actions"]["2"] = {{{"op", "jump"}}}; },
       "kinds.main.actions.2[0].op: unknown op \"jump\""},
      {"sound without path", [](json& j) { j["kinds"]["main"]["actions"]["2"] = {{{"op", "sound"}}}; },
       "missing field \"sound\""},
      {"goto unknown label", [](json& j) { j["kinds"]["main"]["actions"]["2"] = {{{"op", "gotoAndPlay"}, {"label", "x"}}}; },
       "no frame label \"x\""},
      {"goto past the end", [](json& j) { j["kinds"]["main"]["actions"]["2"] = {{{"op", "gotoAndPlay"}, {"frame", 7}}}; },
       "target frame 7 is outside 1..5"},
      {"class on a shape", [](json& j) { j["kinds"]["box"]["class"] = "Box"; }, "kinds.box: unknown field \"class\""},
      {"empty class", [](json& j) { j["kinds"]["main"]["class"] = ""; }, "kinds.main.class: must not be empty"},
      {"bitmap without image", [](json& j) { j["kinds"]["pic"] = {{"type", "bitmap"}}; }, "kinds.pic: missing field \"image\""},
      {"unknown drawing op", [](json& j) { j["kinds"]["box"]["graphics"][0]["op"] = "drawStar"; },
       "kinds.box.graphics[0].op: unknown op \"drawStar\""},
      {"drawing without size", [](json& j) { j["kinds"]["box"]["graphics"][0].erase("h"); },
       "kinds.box.graphics[0]: missing field \"h\""},
      {"bad text alignment", [](json& j) { j["kinds"]["t"] = {{"type", "text"}, {"align", "middle"}}; },
       "kinds.t.align: must be \"left\", \"center\" or \"right\""},
      {"clip inside itself", [](json& j) {
         // Neither kind is placed under the top clip, so the search for cycles has to cover every
         // kind and not only those reachable from the top.
         j["kinds"]["a"] = {{"type", "clip"}, {"children", {{{"kind", "b"}}}}};
         j["kinds"]["b"] = {{"type", "clip"}, {"children", {{{"kind", "a"}}}}};
       }, "kinds.a: contains itself (a -> b -> a)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document for each case, so that one fault cannot hide or cause another.
    json j = Base();
    c.change(j);
    auto r = ParseJson(j);
    EXPECT_FALSE(r);
    // Checks only for a part of the message, so wording around it may change, but the path and the
    // reason given in the row must stay.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "error was: " << r.error;
  }
}

TEST(MovieJsonTest, BrokenTextNamesTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\n\"format\": \"velunto-movie\",\n\"version\": 1,\n", "not valid JSON: parse error at line 4"},
      {"[1, 2]", "must be an object"},
  };
  for (const Case& c : cases) {
    auto r = MovieJson::Parse(c.text);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "error was: " << r.error;
    // The JSON library starts its messages with this prefix; it must be cut off before the error
    // is handed on.
    EXPECT_EQ(r.error.find("json.exception"), std::string::npos) << r.error;
  }
}

TEST(MovieJsonTest, ValidateChecksMoviesBuiltInCode) {
  MovieData m = RichMovie();
  m.kinds["main"].placements[0].kind = "gone";
  EXPECT_NE(MovieJson::Validate(m).find("kinds.main.children[0].kind: no kind \"gone\""), std::string::npos);
  // Starts again from a good movie, so that the fault planted before is gone and only the new one
  // can be reported.
  m = RichMovie();
  // In a file, a class on a shape is refused as an unknown field. A movie built in code can set it
  // freely, so Validate needs its own check.
  m.kinds["box"].className = "Box";
  EXPECT_NE(MovieJson::Validate(m).find("only clips can be bound to a class"), std::string::npos);
  m = RichMovie();
  // The name is held twice, as the key in the map and inside the kind, and the two must agree.
  m.kinds["label"].name = "other";
  EXPECT_NE(MovieJson::Validate(m).find("kinds.label: is named \"other\""), std::string::npos);
}

TEST(MovieJsonTest, ReadsFiles) {
  auto ok = MovieJson::Read(kData + "scene" + kMovieExt);
  ASSERT_TRUE(ok) << ok.error;
  EXPECT_EQ(ok.movie->top, "main");
  EXPECT_EQ(ok.movie->fps, 10);
  // The whole message is compared, which shows that it does not contain the path; a caller that
  // wants to show the path has to add it.
  EXPECT_EQ(MovieJson::Read(kData + "absent.vmv").error, "no such file");
  EXPECT_EQ(MovieJson::Read(kData).error, "is a folder, not a movie file");
  EXPECT_NE(MovieJson::Read(kData + "malformed.vmv").error.find("not valid JSON"), std::string::npos);
}

TEST(MovieJsonTest, SaveLeavesAnUnchangedFileAlone) {
  // The process id in the folder name keeps test runs that overlap from touching each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() / ("movie_json_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / ("m" + std::string(kMovieExt))).string();
  MovieData m = RichMovie();
  std::string error;
  EXPECT_EQ(MovieJson::Save(m, path, &error), MovieJson::Saved::Written) << error;
  // Taken right after the first write, to prove below that saving the same movie does not touch
  // the file, not even to write equal bytes.
  auto stamp = std::filesystem::last_write_time(path);
  EXPECT_EQ(MovieJson::Save(m, path), MovieJson::Saved::Unchanged);
  EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
  m.kinds["label"].text = "changed";
  EXPECT_EQ(MovieJson::Save(m, path), MovieJson::Saved::Written);
  EXPECT_EQ(MovieJson::Read(path).movie->kinds.at("label").text, "changed");
  // Makes the movie invalid while a good file exists at the path. Save has to check before it
  // opens the file, or the old content would be lost.
  m.top = "missing";
  EXPECT_EQ(MovieJson::Save(m, path, &error), MovieJson::Saved::Failed);
  EXPECT_NE(error.find("top: no kind \"missing\""), std::string::npos) << error;
  EXPECT_EQ(MovieJson::Read(path).movie->top, "main") << "a movie that fails its checks is not written";
  // Uses a fresh, valid movie, as m would already fail its checks. The only cause left is the
  // folder, which does not exist and which Save does not create.
  EXPECT_EQ(MovieJson::Save(RichMovie(), (dir / "no/such/folder.vmv").string(), &error), MovieJson::Saved::Failed);
  std::filesystem::remove_all(dir);
}

}  // namespace
