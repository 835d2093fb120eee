/*
 * Builds lesson 10, adding three numbers by joining two and then bringing in the third. Lesson10
 * loads a LessonBuilder with the opening screens, seven games and a Baobao screen, then returns
 * Done. Some games have one fixed key, some add listed alternatives through AnyOf, and two screens
 * give the rule to Own, where place numbers or fixed results say what must add up. When a screen
 * has two controls, the numbers in Call pick them by their position in the list.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson10() {
  LessonBuilder l(10, "Adding three numbers", "3 + 4 + 2: add two, then add the third");
  l.Scene(SharedClass(PlainScene({"Three baskets of fruit at a market stall.", "Look and listen."}), 1));
  l.Explore(ExploreOwn(
      "two-frame selector", {"A picture with three groups of cars.", "Press the buttons."},
      {Words("button: first step"), Words("button: second step"), Words("3 and 4 cars, then 7 and 2 cars")}));
  // The limits are grouped differently from the pictures: the 22 ones cover the 21 tiles from 0 to
  // 20 and the equals sign. The plus sign is next with 2, enough for a sentence of three parts.
  // Both lists come to 31.
  l.Building(BuildingScreen(
      {"A tray of baskets, fruit and numbers.", "Fill three baskets."},
      Tanmi3({.btnCount = 31,
              ._limits = Concat<int>({Repeat(4, 4), Repeat(1, 22), {2, 2, 3, 10, 10}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Things({"orange", "banana", "plum", "strawberry"}),
                       Tiles(0, 20),
                       {SignOf('='), SignOf('+'), One("cherry"), Words("basket"), One("apple"), One("pear")}})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 9), ._limits = Repeat(4, 10), ._ans = {3, 4, 2, 9}}, Single(),
                  {"3 apples, 4 pears and 2 plums; _ + _ + _ = _.", "Write the sentence."},
                  {Many(3, "apple"), Many(4, "pear"), Many(2, "plum"), Words("all the fruit")}));
  // In these lists -1 marks a chosen balloon and -2 one left alone. The key in Color2 picks 8 and
  // 5; the three Value lists pick 9 and 4, then 4, 4 and 5, then 13 by itself. The nullptr at the
  // head of the list keeps the place of the key that Color2 already has.
  l.Game(Screen(
      "colouring, any of four answers",
      {Color2({._btnName = "btnA", .btnCount = 6, ._colors = kPrimary, ._ans = Ints{-1, -2, -2, -2, -1, -2}})},
      AnyOf(
          0, "Check",
          {nullptr, Value({-2, -1, -2, -1, -2, -2}), Value({-2, -2, -1, -1, -1, -2}), Value({-2, -2, -2, -2, -2, -1})}),
      {"Six balloons with 8, 9, 4, 4, 5 and 13.", "Colour balloons that make 13 together."},
      Pictures("btnA", {Numeral(8, "balloon"), Numeral(9, "balloon"), Numeral(4, "balloon"), Numeral(4, "balloon"),
                        Numeral(5, "balloon"), Numeral(13, "balloon")})));
  // Four places to a sentence, the last being the shown result, give twelve entries. The _ans
  // values are one true filling, 2 + 3 + 4 = 9, 1 + 3 + 4 = 8 and 1 + 1 + 3 = 5, while Own holds
  // just the results.
  l.Game(Screen(
      "copy filling",
      {NumCopy({.btnNums = Range(1, 12), ._limits = Repeat(12, 12), ._ans = {2, 3, 4, 9, 1, 3, 4, 8, 1, 1, 3, 5}})},
      Own("sums with fixed results", {{"places", 4}, {"results", {9, 8, 5}}, {"read", "integer"}}, {Call(0)}),
      {"Three sentences _ + _ + _ = with the answers 9, 8 and 5 shown.", "Find three numbers that make each answer."},
      Pictures("area", {Words("part"), Words("part"), Words("part"), Numeral(9), Words("part"), Words("part"),
                        Words("part"), Numeral(8), Words("part"), Words("part"), Words("part"), Numeral(5)})));
  // The sum of the first sentence is carried into the second: 3 + 7 = 10, then 10 + 5 = 15. Places
  // 2 and 5 are not exchanged, but the parts in either sentence are, so 5 + 10 = 15 also fits.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 15), ._limits = Repeat(6, 15), ._ans = {3, 7, 10, 10, 5, 15}},
                  AnyOf(0, "Check", Exchanges({3, 7, 10, 10, 5, 15}, {{{0, 1}}, {{3, 4}}})),
                  {"3 + 7 + 5: first _ + _ = 10, then _ + _ = 15.", "Make ten first, then add the rest."},
                  {Words("part"), Words("part"), Words("ten"), Words("ten"), Words("last part"), Words("all")}));
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 10), ._limits = Repeat(8, 10), ._ans = {3, 4, 2, 9, 5, 1, 4, 10}}, Single(),
                  {"Two pictures: 3, 4 and 2 birds; 5, 1 and 4 fish.", "Write two sentences."},
                  {Many(3, "bird"), Many(4, "bird"), Many(2, "bird"), Words("all"), Many(5, "fish"), Many(1, "fish"),
                   Many(4, "fish"), Words("all")}));
  // Call(1) comes before Call(0) because the kites are coloured first and the numbers placed
  // afterwards, although the number control is first in the list. Here the colour key runs from 0
  // to 3, one different colour for each kite.
  l.Game(
      Screen("numbers and colouring",
             {DragFillNum({.btnNums = Labels({5, 6, 9, 10}), ._ans = Labels({9, 6, 5, 10})}),
              Color2({._btnName = "btnA", .btnCount = 4, ._colors = kPrimary, ._ans = Ints{0, 1, 2, 3}})},
             AllOf({Call(1), Call(0)}),
             {"Four sums: 2 + 3 + 4, 1 + 2 + 3, 1 + 1 + 3, 5 + 3 + 2, and four kites in red, yellow, blue, green.",
              "Colour the kites, then put the answers on the sums."},
             Concat<ItemSpec>({Pictures("area", {Expr({2, '+', 3, '+', 4}), Expr({1, '+', 2, '+', 3}),
                                                 Expr({1, '+', 1, '+', 3}), Expr({5, '+', 3, '+', 2})}),
                               Pictures("btnA", {Words("kite with a red tail"), Words("kite with a yellow tail"),
                                                 Words("kite with a blue tail"), Words("kite with a green tail")})})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 14), ._limits = Repeat(6, 14), ._ans = {6, 4, 10, 10, 3, 13}},
                  Single(), {"6 + 4 + 3: first 6 + 4 = _, then _ + 3 = _.", "Add in two steps."},
                  {Numeral(6), Numeral(4), Words("ten"), Words("ten"), Numeral(3), Words("all")}));
  // "parts" and "whole" are box positions, not numbers: boxes 0 to 3 must add up to box 4. The
  // _ans list has five entries for the five boxes but is not itself such a sum. With one card of
  // each number, only 1 + 2 + 3 + 4 = 10 works, in any order of the parts; using 10 as a part
  // already gives 16 or more.
  l.Baobao(Screen(
      "numbered slot filling",
      {DragFillNum({.btnNums = Labels({1, 2, 3, 4, 10, 12}), ._ans = Labels({1, 1, 1, 1, 1})})},
      Own("parts add up", {{"parts", {0, 1, 2, 3}}, {"whole", 4}}, {Call(0)}),
      {"Four small boxes and one big box; cards 1, 2, 3, 4, 10 and 12.",
       "Put four numbers in the small boxes and their sum in the big box."},
      Pictures("area", {Labelled(One("box"), "small"), Labelled(One("box"), "small"), Labelled(One("box"), "small"),
                        Labelled(One("box"), "small"), Labelled(One("box"), "big")})));
  return l.Done();
}

}  // namespace catalogue
