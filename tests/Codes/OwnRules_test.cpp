// The screens' own rules on small boards: the edge cases of each rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Codes/Catalogue/Builders.h"
#include "Codes/Catalogue/OwnRules.h"
#include "runtime/Log.h"

namespace {

using namespace catalogue::build;
using catalogue::Board;
using catalogue::ScreenSpec;
using catalogue::Value;

// Makes a screen with nothing but an own rule and, for rules that look at stored answers or
// limits, its mechanics.
ScreenSpec Ruled(const std::string& rule, const Value& params, std::vector<catalogue::MechanicSpec> mechanics = {}) {
  ScreenSpec s;
  s.check = Own(rule, params);
  s.mechanics = std::move(mechanics);
  return s;
}

Board Texts(std::vector<std::string> t) { return Board{std::move(t), {}, {}}; }
// The board's lists are filled by position: texts first, placed pieces second, values third.
Board Values(std::vector<int> v) { return Board{{}, {}, std::move(v)}; }

struct Case {
  const char* what;
  ScreenSpec screen;
  Board board;
  bool verdict;
};

TEST(OwnRules, EdgeCasesOfEachRule) {
  // Three places make one sum whose last place must be 10. An empty place, 10 and 10 pass as 0 +
  // 10 = 10, while 4, 5 and 9 add up but miss the fixed 10.
  const ScreenSpec sums2 = Ruled("sums with fixed results", {{"places", 3}, {"results", {10}}});
  const ScreenSpec sumsText = Ruled("sums with fixed results", {{"places", 3}, {"results", {10}}, {"read", "text"}});
  const ScreenSpec pairs = Ruled("fixed pairs in either order", {{"sentences", {{9, 5, 14}}}});
  // Each two neighbouring places must make 17: 10 + 7 and 16 + 1 pass although the stored answer
  // is 1, 16, 2, 15. Without the fourth place the second pair makes only 16.
  const ScreenSpec make = Ruled("pairs that make", {{"total", 17}},
                                {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(2, 20), ._ans = {1, 16, 2, 15}})});
  // Regions 0 and 1 must share a colour and region 2 needs another one. The value -2 stands for a
  // blank region in these boards.
  const ScreenSpec groups = Ruled("colour groups", {{"groups", {{0, 1}, {2}}}});
  // Items 0 and 1 share a pen, items 2 and 3 share a different one, and item 4 must stay
  // unstamped, which the boards give as 1.
  const ScreenSpec pens = Ruled("pen pairs", {{"pairs", {{0, 1}, {2, 3}}}, {"unstamped", {4}}});
  // Places 0 and 1 must add up to place 2. An empty part fails here even where 0 + 7 = 7 would
  // hold, unlike in the sums rule above.
  const ScreenSpec parts = Ruled("parts add up", {{"parts", {0, 1}}, {"whole", 2}});
  // Piece 1 belongs to both sets and is alone in the second, so using it for the first leaves the
  // second without a piece.
  const ScreenSpec sets = Ruled("resultCheck", {{"sets", {{0, 1}, {1}}}});
  // A value of 2 marks a chosen token: 2, 2, 1 picks 1 + 5 = 6, while 2, 1, 2 picks 1 + 10 = 11.
  // The written number must also match the stored 6.
  const ScreenSpec tokens =
      Ruled("value tokens", {{"values", {1, 5, 10}}, {"groups", {{{"tokens", {0, 1, 2}}, {"sum", 6}}}}},
            {NumCopy({.btnNums = Range(1, 10), ._limits = Repeat(1, 10), ._ans = {6}})});
  const std::vector<Case> cases = {
      {"an empty addend reads as nought", sums2, Texts({"", "10", "10"}), true},
      {"a result other than the fixed one fails even when it is the sum", sums2, Texts({"4", "5", "9"}), false},
      {"a result read as a number may have a leading nought", sums2, Texts({"5", "5", "010"}), true},
      {"a result read as text must be written as it is", sumsText, Texts({"5", "5", "010"}), false},
      {"the parts in the other order", pairs, Texts({"5", "9", "14"}), true},
      {"a part twice", pairs, Texts({"9", "9", "14"}), false},
      {"every pair makes the total", make, Texts({"10", "7", "16", "1"}), true},
      {"a missing place counts as nought", make, Texts({"10", "7", "16"}), false},
      {"two groups in one colour", groups, Values({0, 0, 0}), false},
      {"a group left blank", groups, Values({-2, -2, 1}), false},
      {"each group its own colour", groups, Values({3, 3, 1}), true},
      {"a region the board lacks is blank", groups, Values({3, 3}), false},
      {"other pens than the stored ones", pens, Values({4, 4, 2, 2, 1}), true},
      {"one pen for both pairs", pens, Values({2, 2, 2, 2, 1}), false},
      {"an item that must stay unstamped", pens, Values({2, 2, 3, 3, 3}), false},
      {"parts that add up", parts, Texts({"3", "4", "7"}), true},
      {"an empty part", parts, Texts({"", "7", "7"}), false},
      {"a piece from each set", sets, Board{{}, {0, 1}, {}}, true},
      {"the only piece of a set used elsewhere", sets, Board{{}, {-1, 0}, {}}, false},
      {"tokens that make the sum, places right", tokens, Board{{"6"}, {}, {2, 2, 1}}, true},
      {"tokens that miss the sum", tokens, Board{{"6"}, {}, {2, 1, 2}}, false},
      {"places other than the stored answer", tokens, Board{{"7"}, {}, {2, 2, 1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue::JudgeOwn(c.screen, c.board), c.verdict) << c.what;
}

TEST(OwnRules, AreasAreReadOnlyOnceTheRuleGetsToThem) {
  const ScreenSpec tokens =
      Ruled("value tokens", {{"values", {1, 5, 10}}, {"groups", {{{"tokens", {0, 1, 2}}, {"sum", 6}}}}},
            {NumCopy({.btnNums = Range(1, 10), ._limits = Repeat(1, 10), ._ans = {6}})});
  int reads = 0;
  // The fourth member supplies the texts on demand instead of holding them, and the counter shows
  // when the rule asks for them.
  Board b{{}, {}, {2, 1, 2}, [&reads] {
            ++reads;
            return std::vector<std::string>{"6"};
          }};
  EXPECT_FALSE(catalogue::JudgeOwn(tokens, b));
  EXPECT_EQ(reads, 0) << "wrong tokens fail before the numbers are read";
  // Now the tokens make 1 + 5 = 6, so the rule goes on to the numbers and must ask for them
  // exactly once.
  b.values = {2, 2, 1};
  EXPECT_TRUE(catalogue::JudgeOwn(tokens, b));
  EXPECT_EQ(reads, 1);
}

TEST(OwnRules, PartsThatMissTheWholeWriteALine) {
  const ScreenSpec parts = Ruled("parts add up", {{"parts", {0, 1}}, {"whole", 2}});
  // The log is shared by the whole program, so it is emptied first; otherwise earlier lines would
  // be counted below.
  rt::Log::Clear();
  EXPECT_FALSE(catalogue::JudgeOwn(parts, Texts({"3", "5", "7"})));
  ASSERT_EQ(rt::Log::Lines().size(), 1u);
  // The line gives the sum found, 3 + 5 = 8, and then the whole read from the board, 7.
  EXPECT_EQ(rt::Log::Lines()[0], "parts add up to 8, not 7");
}

TEST(OwnRules, AnUnknownRuleOrBrokenParamsFailWithALogLine) {
  rt::Log::Clear();
  EXPECT_FALSE(catalogue::JudgeOwn(Ruled("no such rule", Value::object()), Board{}));
  // The pairs are a string where a list is needed. The rule must answer false and not let an
  // exception out.
  EXPECT_FALSE(catalogue::JudgeOwn(Ruled("pen pairs", {{"pairs", "not a list"}}), Values({1})));
  // One line for each failed call, in the order of the calls.
  ASSERT_EQ(rt::Log::Lines().size(), 2u);
  EXPECT_NE(rt::Log::Lines()[0].find("no such rule"), std::string::npos);
}

}  // namespace
