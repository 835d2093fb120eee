/*
 * Builds lesson 8, adding within 20 without passing a ten in the ones. Lesson08 fills a
 * LessonBuilder with its opening screens, eight games and a closing screen borrowed from lesson 7,
 * then returns Done. Two of the games keep their real rule in Own instead of in the control's
 * _ans, so changing an answer there means editing the rule and the pictures. The fifth game comes
 * from Lesson08Game5.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

// Supplies the fifth game of Lesson08. The nine places are three sentences of three: 13 + 5 = 18,
// 12 + 6 = 18 and 15 + 2 = 17. Single() is given no swapped versions, so the parts are listed in
// the order of the pictures.
ScreenSpec Lesson08Game5() {
  return CopyGame("copy filling",
                  {.btnNums = Range(1, 20), ._limits = Repeat(9, 20), ._ans = {13, 5, 18, 12, 6, 18, 15, 2, 17}},
                  Single(), {"Three bags of marbles: 13 and 5, 12 and 6, 15 and 2.", "Write a sentence for each bag."},
                  {Many(13, "marble"), Many(5, "marble"), Words("all"), Many(12, "marble"), Many(6, "marble"),
                   Words("all"), Many(15, "marble"), Many(2, "marble"), Words("all")});
}

LessonSpec Lesson08() {
  LessonBuilder l(8, "Adding within 20", "12 + 5, 13 + 4: add the ones");
  l.Scene(SharedClass(PlainScene({"A bus with 12 children; 5 more wait at the stop.", "Look and listen."}), 1));
  // All four buttons make 17, so the ones change while the answer stays the same.
  l.Explore(ExploreOwn("frame selector with sound",
                       {"A number line and four hopping buttons.", "Press the buttons and listen."},
                       {Labelled(Expr({12, '+', 5}), "button:"), Labelled(Expr({13, '+', 4}), "button:"),
                        Labelled(Expr({11, '+', 6}), "button:"), Labelled(Expr({14, '+', 3}), "button:"),
                        Words("number line with a rabbit")}));
  // Tiles(0, 20) gives 21 pictures because zero is included, hence Repeat(1, 21) in the limits.
  // With 2 children before and 6 pictures after, that makes the 29 in btnCount.
  l.Building(BuildingScreen(
      {"A tray of children, a bus, a stop and number tiles.", "Make a bus story."},
      Tanmi3({.btnCount = 29,
              ._limits = Concat<int>({{18, 18}, Repeat(1, 21), {2, 2, 3, 3, 6, 6}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({{One("child"), One("child")},
                       Tiles(0, 20),
                       {One("bus"), Words("bus stop"), SignOf('+'), SignOf('='), One("house"), One("flower")}})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {12, 5, 17}}, Single(),
                  {"12 children on the bus, 5 at the stop; _ + _ = _.", "Write the sentence."},
                  {Many(12, "child"), Many(5, "child"), Words("all")}));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {11, 4, 15, 5, 12, 17}},
                  AnyOf(0, "Check", Exchanges({11, 4, 15, 5, 12, 17}, {{{0, 1}}, {{3, 4}}})),
                  {"11 and 4 fish; 5 and 12 shells; two sentences.", "Write both sentences."},
                  {Many(11, "fish"), Many(4, "fish"), Words("all fish"), Many(5, "shell"), Many(12, "shell"),
                   Words("all shells")}));
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = {12, 3, 15, 13, 4, 17, 11, 7, 18, 14, 5, 19}},
      Single(), {"Four shelves: 12 and 3 books, 13 and 4, 11 and 7, 14 and 5.", "Write four sentences."},
      {Many(12, "book"), Many(3, "book"), Words("all"), Many(13, "book"), Many(4, "book"), Words("all"),
       Many(11, "book"), Many(7, "book"), Words("all"), Many(14, "book"), Many(5, "book"), Words("all")}));
  // The "btn" pictures alternate sum and answer, so positions 0 and 1 belong together, then 2 and
  // 3, and so on; inserting a single picture would shift every later pair. The second control has
  // its own "Btn" and "Area" names to stay clear of them. Its last place asks for a missing part,
  // not a sum: 10 + _ = 14 takes 4.
  l.Game(Screen("linking and numbers",
                {LinkSingle({.answer = Pairs(8)}), DragFillNum({.btnName = "Btn",
                                                                .areaName = "Area",
                                                                .btnNums = Labels({4, 12, 13, 14, 15, 16}),
                                                                ._ans = Labels({14, 13, 15, 4}),
                                                                ._isTransform = false})},
                AllOf({Call(0), Call(1)}),
                {"Four sums joined to their answers; then 12 + 2, 11 + 2, 11 + 4 and 10 + _ = 14.",
                 "Join each sum to its answer, then fill the boxes."},
                Concat<ItemSpec>({Pictures("btn", {Expr({12, '+', 4}), Numeral(16), Expr({13, '+', 5}), Numeral(18),
                                                   Expr({11, '+', 6}), Numeral(17), Expr({14, '+', 5}), Numeral(19)}),
                                  Pictures("Area", {Expr({12, '+', 2}), Expr({11, '+', 2}), Expr({11, '+', 4}),
                                                    Expr({10, '+', Blank(), '=', 14})})})));
  l.Game(Lesson08Game5());
  // The sentences to match stand in Own, one triple for each pair of pictures, and either part may
  // come first: 12 + 6 = 18 or 6 + 12 = 18. The _ans list is simply 1 to 12, one entry for each of
  // the twelve places, and does not hold these sums.
  l.Game(Screen("copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = Range(1, 12)})},
                Own("fixed pairs in either order",
                    {{"sentences", {{12, 6, 18}, {10, 4, 14}, {11, 6, 17}, {10, 3, 13}}}}, {Call(0)}),
                {"Four sentences _ + _ = _ with the pictures 12 and 6, 10 and 4, 11 and 6, 10 and 3.",
                 "Write each sentence; the parts may come in either order."},
                Pictures("area", {Many(12, "shell"), Many(6, "shell"), Words("sum"), Many(10, "fish"), Many(4, "fish"),
                                  Words("sum"), Many(11, "apple"), Many(6, "apple"), Words("sum"), Many(10, "car"),
                                  Many(3, "car"), Words("sum")})));
  // Balloon 0 goes to sum 0 and so on up to 3, which holds only while both lists keep the same
  // order: 15 with 13 + 2, 17 with 14 + 3, 19 with 12 + 7, 16 with 11 + 5.
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"Four sums and four balloons with 15, 17, 19 and 16.", "Tie each balloon to its sum."},
                Concat<ItemSpec>({Pictures("btn", {Numeral(15, "balloon"), Numeral(17, "balloon"),
                                                   Numeral(19, "balloon"), Numeral(16, "balloon")}),
                                  Pictures("area", {Expr({13, '+', 2}), Expr({14, '+', 3}), Expr({12, '+', 7}),
                                                    Expr({11, '+', 5})})})));
  // Six sentences of three places give the 18 entries in _ans, while the fixed sums are listed in
  // "results". Every third picture shows the same number as its result, so the two must change
  // together. For the first sentence, 9 + 4 and 6 + 7 both reach 13.
  l.Game(
      Screen("copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(18, 20), ._ans = Range(1, 18)})},
             Own("sums with fixed results", {{"places", 3}, {"results", {13, 16, 18, 12, 15, 17}}, {"read", "text"}},
                 {Call(0)}),
             {"Six sentences _ + _ = with the answers 13, 16, 18, 12, 15 and 17 already shown.",
              "Find two numbers that make each answer."},
             Pictures("area", {Words("part"), Words("part"), Numeral(13), Words("part"), Words("part"), Numeral(16),
                               Words("part"), Words("part"), Numeral(18), Words("part"), Words("part"), Numeral(12),
                               Words("part"), Words("part"), Numeral(15), Words("part"), Words("part"), Numeral(17)})));
  // The screen is lesson 7's own closing screen, and the 7 matches the lesson it comes from.
  l.Baobao(SharedClass(Lesson07Baobao(), 7));
  return l.Done();
}

}  // namespace catalogue
