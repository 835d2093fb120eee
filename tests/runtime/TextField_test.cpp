/*
 * Covers a text field's redraw mark, its hit area and its copies, each on a newly made field.
 */
#include "runtime/TextField.h"

#include <gtest/gtest.h>

#include <functional>

namespace rt {
namespace {

// Setters mark the field for the renderer only when the value changes.
TEST(TextField, SettersInvalidateOnlyOnChange) {
  TextStyle bold;
  bold.bold = true;
  struct Case {
    const char* name;
    std::function<void(TextField&)> set;
    bool changes;
  };
  const Case cases[] = {
      {"same text", [](TextField& t) { t.SetText("12"); }, false},
      {"new text", [](TextField& t) { t.SetText("13"); }, true},
      {"same style", [](TextField& t) { t.SetStyle(TextStyle{}); }, false},
      {"new style", [&](TextField& t) { t.SetStyle(bold); }, true},
      {"same box", [](TextField& t) { t.SetBox(100, 30); }, false},
      {"new box", [](TextField& t) { t.SetBox(100, 31); }, true},
      {"same multiline", [](TextField& t) { t.SetMultiline(false); }, false},
      {"multiline", [](TextField& t) { t.SetMultiline(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = Make<TextField>();
    t->SetText("12");
    // Making the field and setting its text may have marked it already, so the mark is cleared and
    // only `set` can raise it. The "same" rows rely on the defaults: a 100 by 30 box, plain style,
    // single line.
    t->Render().dirty = false;
    c.set(*t);
    EXPECT_EQ(t->Render().dirty, c.changes);
  }
}

TEST(TextField, HitsItsBoxAndMakesEmptyCopies) {
  auto t = Make<TextField>();
  t->SetBox(50, 20);
  t->SetText("5");
  t->SetXY(10, 10);
  EXPECT_TRUE(t->HitLocal({49, 19}));
  // HitLocal takes the field's own coordinates. Measured from the position (10, 10), this point
  // would be at (41, 0), inside the box; in local terms 51 is past the width of 50.
  EXPECT_FALSE(t->HitLocal({51, 10}));
  auto copy = t->NewInstance();
  ASSERT_EQ(copy->GetType(), Item::Type::Text);
  EXPECT_EQ(static_cast<TextField&>(*copy).Text(), "");
  t->SetVisible(false);
  EXPECT_FALSE(t->HitLocal({5, 5}));
}

}  // namespace
}  // namespace rt
