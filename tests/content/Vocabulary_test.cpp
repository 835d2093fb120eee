// The drawn vocabulary and the placing of catalogue pictures.

#include "content/Vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using catalogue::Arrangement;
using content::vocab::Box;

constexpr double kEps = 0.5;

bool Inside(const rt::Rect& r, const Box& b) {
  return r.x >= b.x - kEps && r.y >= b.y - kEps && r.Right() <= b.x + b.w + kEps && r.Bottom() <= b.y + b.h + kEps;
}

::testing::AssertionResult DrawsInside(const rt::Graphics& g, const Box& b) {
  if (g.IsEmpty()) return ::testing::AssertionFailure() << "nothing drawn";
  const rt::Rect r = g.Bounds();
  if (r.Empty()) return ::testing::AssertionFailure() << "empty bounds";
  if (!Inside(r, b))
    return ::testing::AssertionFailure() << "bounds " << r.x << "," << r.y << " " << r.w << "x" << r.h << " leave "
                                         << b.x << "," << b.y << " " << b.w << "x" << b.h;
  // Not a speck: it fills a fair part of its box.
  if (r.w < b.w * 0.4 && r.h < b.h * 0.4) return ::testing::AssertionFailure() << "too small";
  return ::testing::AssertionSuccess();
}

// The fills of a drawing.
std::vector<uint32_t> Fills(const rt::Graphics& g) {
  std::vector<uint32_t> out;
  for (const auto& c : g.Commands())
    if (c.op == rt::Graphics::Command::BeginFill) out.push_back(c.color);
  return out;
}

// Things that the lessons ask for in a colour ("red cube", "blue counter")
// take it as their main fill, lighter and darker for their other faces;
// asked in no colour they keep their own.
TEST(Vocabulary, ThingsAskedInAColourAreDrawnInIt) {
  const uint32_t red = 0xE8453C;
  for (const char* name : {"cube", "bead", "marble", "counter", "button", "box"}) {
    SCOPED_TRACE(name);
    rt::Graphics own, tinted;
    ASSERT_TRUE(content::vocab::DrawThing(own, name, 0, 0, 100));
    ASSERT_TRUE(content::vocab::DrawThing(tinted, name, 0, 0, 100, red));
    const std::vector<uint32_t> a = Fills(own), b = Fills(tinted);
    EXPECT_EQ(std::count(a.begin(), a.end(), red), 0);
    EXPECT_GE(std::count(b.begin(), b.end(), red), 1);
    EXPECT_EQ(a.size(), b.size());  // the same drawing, only its colours differ
  }
}

TEST(Vocabulary, EveryThingShapeAndHolderDrawsInsideItsBox) {
  for (const catalogue::Thing& t : catalogue::VocabularyThings()) {
    SCOPED_TRACE(t.name);
    for (double side : {30.0, 100.0, 240.0}) {
      rt::Graphics g;
      ASSERT_TRUE(content::vocab::DrawThing(g, t.name, 400, 300, side));
      EXPECT_TRUE(DrawsInside(g, {400 - side / 2, 300 - side / 2, side, side}));
    }
  }
  const Box wide{50, 80, 300, 160}, tall{50, 80, 120, 260};
  for (const std::string& s : catalogue::VocabularyShapes()) {
    SCOPED_TRACE(s);
    for (const Box& box : {wide, tall}) {
      rt::Graphics g;
      ASSERT_TRUE(content::vocab::DrawShape(g, s, box, 0x6FB1E8));
      EXPECT_TRUE(DrawsInside(g, box));
    }
  }
  for (const catalogue::Holder& h : catalogue::VocabularyHolders()) {
    SCOPED_TRACE(h.name);
    for (const Box& box : {wide, tall}) {
      rt::Graphics g;
      const Box inner = content::vocab::DrawHolder(g, h.name, box);
      EXPECT_TRUE(DrawsInside(g, box));
      EXPECT_TRUE(Inside({inner.x, inner.y, inner.w, inner.h}, box));
      EXPECT_GT(inner.w * inner.h, box.w * box.h * 0.15);
    }
  }
  // The things cards name only for their look.
  for (const char* t : {"window", "cheese", "bowl"}) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(content::vocab::Draws(t));
    rt::Graphics g;
    ASSERT_TRUE(content::vocab::DrawThing(g, t, 400, 300, 100));
    EXPECT_TRUE(DrawsInside(g, {350, 250, 100, 100}));
  }
  rt::Graphics none;
  EXPECT_FALSE(content::vocab::Draws("unicorn"));
  EXPECT_FALSE(content::vocab::DrawThing(none, "unicorn", 0, 0, 100));
  EXPECT_TRUE(none.IsEmpty());
}

// What AddPicture placed in the clip: the rectangles of the counted things,
// and every placement's pointer setting.
struct Placed {
  std::vector<rt::Rect> things;
  std::vector<rt::Rect> all;
  std::vector<std::string> texts;
  bool pointerTransparent = true;
};

Placed PlaceInBox(const catalogue::Picture& p, const Box& box) {
  content::MovieBuilder b(1280, 720, 24, 0xFFFFFF);
  b.AddClip("Host");
  content::AddPicture(b, "Host", "pic", p, box.x, box.y, box.w, box.h);
  Placed out;
  const rt::MovieData& d = b.Data();
  for (const rt::Placement& pl : d.kinds.at("Host").placements) {
    const rt::KindData& k = d.kinds.at(pl.kind);
    const rt::Matrix& m = pl.keys.at(0).matrix;
    rt::Rect r;
    if (k.type == rt::Item::Type::Text) {
      r = {m.tx, m.ty, k.width, k.height};
      out.texts.push_back(k.text);
    } else {
      const rt::Rect g = k.graphics.Bounds();
      r = {m.tx + g.x * m.a, m.ty + g.y * m.d, g.w * m.a, g.h * m.d};
    }
    out.all.push_back(r);
    if (pl.kind.rfind("pic_thing_", 0) == 0) out.things.push_back(r);
    out.pointerTransparent = out.pointerTransparent && !pl.mouseEnabled;
  }
  return out;
}

bool Overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.Right() - kEps && b.x < a.Right() - kEps && a.y < b.Bottom() - kEps && b.y < a.Bottom() - kEps;
}

TEST(Vocabulary, CountedThingsAreSeparateDrawingsInsideTheBoxWithoutOverlap) {
  struct Case {
    int count;
    Arrangement arrangement;
    Box box;
    std::string thing;
  };
  const std::vector<Case> cases = {
      {1, Arrangement::Row, {0, 0, 200, 200}, "hat"},          {7, Arrangement::Row, {100, 50, 300, 120}, "hat"},
      {5, Arrangement::Dice, {10, 10, 150, 150}, ""},          {6, Arrangement::Dice, {10, 10, 90, 200}, "star"},
      {9, Arrangement::Dice, {10, 10, 200, 120}, "dot"},       {17, Arrangement::TenFrame, {0, 0, 260, 220}, "counter"},
      {20, Arrangement::TenFrame, {0, 0, 500, 120}, "bead"},   {16, Arrangement::Groups, {20, 20, 400, 90}, "stick"},
      {10, Arrangement::Groups, {0, 0, 140, 200}, "stick"},    {23, Arrangement::Groups, {0, 0, 300, 300}, "egg"},
      {12, Arrangement::Scattered, {0, 0, 260, 180}, "fish"},  {19, Arrangement::Row, {300, 400, 180, 420}, "strawberry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + c.thing);
    const Placed placed = PlaceInBox(catalogue::Many(c.count, c.thing, c.arrangement), c.box);
    ASSERT_EQ(placed.things.size(), static_cast<size_t>(c.count));
    EXPECT_TRUE(placed.pointerTransparent);
    for (size_t i = 0; i < placed.things.size(); ++i) {
      EXPECT_TRUE(Inside(placed.things[i], c.box)) << i;
      // Big enough to see and count: about as long as a fair share of the box.
      EXPECT_GT(std::max(placed.things[i].w, placed.things[i].h), std::sqrt(c.box.w * c.box.h / c.count) * 0.35) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed.things[i], placed.things[j])) << i << " and " << j;
    }
  }
}

// Holders, cards and sentences: what they hold is counted the same way,
// numerals and signs are text fields, and all of it stays in the box.
TEST(Vocabulary, PicturesOfEveryKindStayInTheirBox) {
  using catalogue::ParsePicture;
  struct Case {
    std::string words;
    size_t things;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"plate of 7 strawberries", 7, {}}, {"box of 4 crayons", 4, {}},    {"cake with 17 candles", 17, {}},
      {"ladybird 12 spots", 12, {}},      {"4 and 4", 8, {}},             {"domino 2 and 5", 7, {}},
      {"dot card 15", 15, {}},            {"3 + 12", 0, {"3", "+", "12"}}, {"10 + _ = 14", 0, {"10", "+", "_", "=", "14"}},
      {"number tile showing 5", 0, {"5"}}, {"balloon 11", 1, {"11"}},      {"5 coin", 1, {"5"}},
      {"number tile showing >", 0, {">"}}, {"colour button #FF0000", 0, {}}, {"triangle", 0, {}},
      {"region to colour", 0, {}},        {"answer", 0, {"answer"}},
      {"ten sticks and 3 sticks", 13, {}}, {"basket 11", 0, {"11"}},       {"clock at 7", 0, {}},
      {"circle outline", 0, {}},          {"5 coin, 1 coin and 1 coin", 3, {"5", "1", "1"}},
      {"purse of 10 coin and 5 coin", 2, {"10", "5"}},
  };
  const Box box{40, 60, 320, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const Placed placed = PlaceInBox(ParsePicture(c.words), box);
    EXPECT_FALSE(placed.all.empty());
    EXPECT_TRUE(placed.pointerTransparent);
    EXPECT_EQ(placed.things.size(), c.things);
    EXPECT_EQ(placed.texts, c.texts);
    for (const rt::Rect& r : placed.all) EXPECT_TRUE(Inside(r, box));
    for (size_t i = 0; i < placed.things.size(); ++i)
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed.things[i], placed.things[j]));
  }
  // What cards of words are drawn as: where a piece goes by a thing, the
  // place a thing keeps, a time card; in wide and in tall boxes.
  const std::vector<std::pair<catalogue::Picture, std::vector<std::string>>> drawn = {
      {catalogue::Labelled(catalogue::One("box"), "left of"), {}},
      {catalogue::Labelled(catalogue::One("box"), "on"), {}},
      {catalogue::Labelled(catalogue::One("bowl"), "right of"), {}},
      {catalogue::Labelled(catalogue::One("teddy"), "place of"), {}},
      {catalogue::Labelled(catalogue::One("teddy"), "top spot for"), {}},
      {catalogue::Numeral(11, "o'clock"), {"11"}},
  };
  for (const Box& b : {box, Box{40, 60, 120, 200}}) {
    for (const auto& [pic, texts] : drawn) {
      SCOPED_TRACE(catalogue::Describe(pic) + " " + pic.label);
      const Placed placed = PlaceInBox(pic, b);
      EXPECT_FALSE(placed.all.empty());
      EXPECT_TRUE(placed.pointerTransparent);
      EXPECT_EQ(placed.texts, b.w > b.h ? texts : std::vector<std::string>{});
      for (const rt::Rect& r : placed.all) EXPECT_TRUE(Inside(r, b)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
  }
}

// The town of shapes: every flat shape is in it, each part inside the box.
TEST(Vocabulary, TheTownOfShapesHasEveryShapeInsideItsBox) {
  for (const Box& box : {Box{30, 24, 580, 256}, Box{0, 0, 300, 400}}) {
    const std::vector<content::vocab::ShapePart> parts = content::vocab::ShapeTown(box);
    for (const std::string& shape : catalogue::VocabularyShapes())
      EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return p.shape == shape; })) << shape;
    // Inside but for half an outline.
    for (const content::vocab::ShapePart& part : parts) {
      rt::Graphics g;
      content::vocab::DrawShapePart(g, part);
      EXPECT_TRUE(Inside(g.Bounds(), {box.x - 8, box.y - 8, box.w + 16, box.h + 16})) << part.shape;
    }
  }
}

// Two pictures in one clip under different prefixes share nothing.
TEST(Vocabulary, PrefixesKeepKindsApart) {
  content::MovieBuilder b(1280, 720, 24, 0xFFFFFF);
  b.AddClip("Host");
  content::AddPicture(b, "Host", "a", catalogue::Many(3, "cat"), 0, 0, 300, 100);
  content::AddPicture(b, "Host", "b", catalogue::Many(2, "cat"), 0, 200, 300, 100);
  content::AddPicture(b, "Host", "b", catalogue::Numeral(4), 400, 200, 100, 100);
  EXPECT_TRUE(b.Has("a_thing_cat"));
  EXPECT_TRUE(b.Has("b_thing_cat"));
  EXPECT_EQ(b.Data().kinds.at("Host").placements.size(), 3u + 2u + 2u);  // things, and a tile with its number
}

}  // namespace
