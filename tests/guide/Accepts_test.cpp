// The guide's words for what a screen accepts as right, on small screens
// built as the lesson files build theirs.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Codes/Catalogue/Builders.h"
#include "Guide.h"

namespace {

using namespace catalogue;
using namespace catalogue::build;

// Whether `part` is in `text`, in any case (each line begins with a capital).
bool Has(std::string text, std::string part) {
  for (std::string* s : {&text, &part})
    for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(part) != std::string::npos;
}

// A sentence _ + _ = _ of copied tiles over 12 children and 5 more.
ScreenSpec Sentence(CheckRule check) {
  ScreenSpec s;
  s.mechanics.push_back(NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {12, 5, 17}}));
  s.items = {{"area0", "12 children"}, {"area1", "5 children"}, {"area2", "all"}};
  s.check = std::move(check);
  return s;
}

TEST(GuideAccepts, NamesEveryPlaceWithWhatItPicturesAndItsAnswer) {
  std::vector<std::string> lines = guide::Accepts(Sentence(Single()));
  ASSERT_EQ(lines.size(), 1u);
  for (const char* part : {"place 1 (12 children): 12", "place 2 (5 children): 5", "place 3 (all): 17"})
    EXPECT_TRUE(Has(lines[0], part)) << lines[0];
  // A screen without a verdict accepts nothing in words.
  EXPECT_TRUE(guide::Accepts(Sentence(Unwired())).empty());
  EXPECT_TRUE(guide::Accepts(Sentence(Nothing())).empty());
}

// Alternatives read as the places they change: a swap of two places "may
// swap"; an alternative made of changes already named is not repeated; a
// change of several places at once is named together.
TEST(GuideAccepts, AlternativesAreNamedByWhatTheyChange) {
  struct Case {
    const char* what;
    std::vector<Value> alternatives;
    std::vector<std::string> expected;  // a part of each line after the first
  };
  const Value stored = nullptr;
  const std::vector<Case> cases = {
      {"one swap", {stored, Value{5, 12, 17}}, {"place 1 (12 children) and place 2 (5 children) may swap"}},
      {"a swap named once", {stored, Value{5, 12, 17}, Value{5, 12, 17}}, {"may swap"}},
      {"one place else", {stored, Value{12, 5, 18}}, {"also right: place 3 (all): 18"}},
      {"a combination left out",
       {stored, Value{5, 12, 17}, Value{12, 5, 18}, Value{5, 12, 18}},
       {"may swap", "also right: place 3 (all): 18"}},
      {"two places at once", {stored, Value{13, 4, 17}}, {"also right, together: place 1 (12 children): 13; place 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = guide::Accepts(Sentence(AnyOf(0, "Check", c.alternatives)));
    ASSERT_EQ(lines.size(), c.expected.size() + 1);
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_TRUE(Has(lines[i + 1], c.expected[i])) << lines[i + 1];
  }
}

TEST(GuideAccepts, LinksColoursAndOwnRulesInPlainWords) {
  ScreenSpec links;
  links.mechanics.push_back(LinkSingle4({.btnName = "btn", .answer = {1, 0, -2, -1}}));
  links.items = {{"btn0", "3 cats"}, {"btn1", "3 dogs"}, {"btn2", "a moon"}};
  links.check = Single();
  std::vector<std::string> lines = guide::Accepts(links);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Has(lines[0], "card 1 (3 cats) with card 2 (3 dogs)")) << lines[0];
  EXPECT_TRUE(Has(lines[0], "left unjoined: card 3 (a moon)")) << lines[0];
  EXPECT_FALSE(Has(lines[0], "card 4")) << "an item left unjudged is not named: " << lines[0];

  ScreenSpec colours;
  colours.mechanics.push_back(
      Color2({._btnName = "btnA", .btnCount = 3, ._colors = {0xFF0000, 0x0000FF}, ._ans = std::vector<int>{1, -2, -1}}));
  colours.check = Single();
  lines = guide::Accepts(colours);
  ASSERT_EQ(lines.size(), 1u);
  for (const char* part : {"part 1: blue", "part 2: left blank", "part 3: any colour"})
    EXPECT_TRUE(Has(lines[0], part)) << lines[0];

  ScreenSpec pairs = Sentence(Own("pairs that make", Value{{"total", 17}}, {Call(0)}));
  lines = guide::Accepts(pairs);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Has(lines[0], "add up to 17")) << lines[0];
}

TEST(GuideAccepts, WordsAreEscapedForThePage) {
  EXPECT_EQ(guide::Escape("5 < 7 & 7 > 5 \"yes\""), "5 &lt; 7 &amp; 7 &gt; 5 &quot;yes&quot;");
  ScreenSpec s = Sentence(Single());
  s.items[2].shows = "<all>";
  std::vector<std::string> lines = guide::Accepts(s);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Has(lines[0], "place 3 (&lt;all&gt;): 17")) << lines[0];
}

}  // namespace
