/*
 * Describes a lesson on doubles, sums one away from a double, and pairs that reach a given total.
 * Doubles makes the domino pictures for the building tray; Lesson16 gathers the screens in a local
 * LessonBuilder and returns the result of Done(). Several screens hold more than one component,
 * and their checks name components by position, so moving a component means renumbering the Call
 * entries.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// Dominoes of doubles: "domino 1 and 1" ..
Pics Doubles(int from, int to) {
  // Both ends are included: Doubles(6, 10) gives five dominoes, from 6 and 6 to 10 and 10. If from
  // is greater than to, the list comes back empty.
  Pics out;
  for (int n = from; n <= to; ++n) out.push_back(Labelled(TwoGroups(Dots(n), Dots(n)), "domino"));
  return out;
}

}  // namespace

LessonSpec Lesson16() {
  LessonBuilder l(16, "Doubles and near doubles", "6 + 6 and 6 + 7; pairs that make a number");
  l.Scene(SharedClass(PlainScene({"A mirror that doubles the toys in front of it.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("equation and animation",
                       {"Two hands with 6 fingers each, and a hidden sentence.", "Press the buttons."},
                       {Words("button: watch"), Words("button: sentence"),
                        Labelled(Expr({6, '+', 6, '=', 12}), "sentence"), Words("two hands showing six")}));
  // The dominoes are split round the tiles so that they fall under different limits: 1 to 5 get 2
  // each, while 6 to 10 share the run of 26 ones with the 21 tiles. 5 + 21 + 5 + 5 pictures make
  // 36, as the limits do.
  l.Building(BuildingScreen(
      {"A tray of dominoes, mirrors and number tiles.", "Make doubles."},
      Tanmi3({.btnCount = 36,
              ._limits = Concat<int>({Repeat(2, 5), Repeat(1, 26), Repeat(3, 5)}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Doubles(1, 5),
                       Tiles(0, 20),
                       Doubles(6, 10),
                       {Words("mirror"), SignOf('+'), SignOf('='), One("butterfly"), One("ladybird")}})));
  // Only the near double needs an exchange, 3 + 4 or 4 + 3. Swapping the parts of 3 + 3 would
  // change nothing.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {3, 3, 6, 3, 4, 7}},
                  AnyOf(0, "Check", Exchanges({3, 3, 6, 3, 4, 7}, {{{3, 4}}})),
                  {"3 + 3 ladybirds, then 3 + 4 ladybirds.", "Write the double and the near double."},
                  {Many(3, "ladybird"), Many(3, "ladybird"), Words("double"), Many(3, "ladybird"), Many(4, "ladybird"),
                   Words("one more")}));
  // The checks are listed as 0, 2, 1 to follow the task text: numbers, dominoes, then colours. The
  // colour answers are indexes into _colors, so 0, 0, 1, 1 makes the first butterfly red and the
  // second blue. The switch expects frame 2 on the dominoes with equal halves, the first and
  // third, and frame 1 on 2 and 5. "btnA" and "Btn" keep the two sets of buttons apart.
  l.Game(Screen("numbers, colouring and switching",
                {DragFillNum({.btnNums = Labels({6, 8}), ._ans = Labels({6, 8})}),
                 Color2({._btnName = "btnA", .btnCount = 4, ._colors = {0xFF0000, 0x0000FF}, ._ans = Ints{0, 0, 1, 1}}),
                 SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2}, .btnName = "Btn"})},
                AllOf({Call(0), Call(2), Call(1)}),
                {"3 + 3 = _ and 4 + 4 = _; two butterflies with two wings each; three dominoes.",
                 "Fill the doubles, tick the double dominoes, colour one butterfly red and one blue."},
                Concat<ItemSpec>({Pictures("area", {Expr({3, '+', 3}), Expr({4, '+', 4})}),
                                  Pictures("btnA", {Words("left wing"), Words("right wing"), Words("left wing"),
                                                    Words("right wing")}),
                                  Pictures("Btn", {Labelled(TwoGroups(Dots(2), Dots(2)), "domino"),
                                                   Labelled(TwoGroups(Dots(2), Dots(5)), "domino"),
                                                   Labelled(TwoGroups(Dots(4), Dots(4)), "domino")})})));
  // Many sets of pairs reach 17, so the check works from the total; ._ans is one example, 1 + 16,
  // 8 + 9, 5 + 12, 3 + 14. The numbers stop at 16 because its partner is 1. Only Call(0) is
  // checked, which leaves the seventeen loose buttons for free play.
  l.Game(Screen("copy filling with free pieces",
                {NumCopy({.btnNums = Range(1, 16), ._limits = Repeat(2, 16), ._ans = {1, 16, 8, 9, 5, 12, 3, 14}}),
                 FreeNoCopy({.btnCount = 17, .btnName = "Btn", .rotateTri = 90})},
                Own("pairs that make", {{"total", 17}}, {Call(0)}),
                {"Four pairs of socks to fill, and seventeen buttons to play with.", "Make four pairs that make 17."},
                Concat<ItemSpec>({Pictures("area", {One("sock"), One("sock"), One("sock"), One("sock"), One("sock"),
                                                    One("sock"), One("sock"), One("sock")}),
                                  Pictures("Btn", Repeat(One("button"), 17)),
                                  {Item("btnRotate", Words("rotate button"))}})));
  // The expected sums stand in the "sentences" table, one row for each picture pair: 9 + 8 = 17,
  // 11 + 3 = 14, 12 + 4 = 16, 7 + 11 = 18. ._ans is a plain run from 1 to 12 that matches the
  // number of places, not the sums.
  l.Game(Screen("copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = Range(1, 12)})},
                Own("fixed pairs in either order", {{"sentences", {{9, 8, 17}, {11, 3, 14}, {12, 4, 16}, {7, 11, 18}}}},
                    {Call(0)}),
                {"Four pictures: 9 and 8 cars, 11 and 3 cars, 12 and 4 cars, 7 and 11 cars.",
                 "Write the sentences; the parts may come either way."},
                Pictures("area", {Many(9, "car"), Many(8, "car"), Words("sum"), Many(11, "car"), Many(3, "car"),
                                  Words("sum"), Many(12, "car"), Many(4, "car"), Words("sum"), Many(7, "car"),
                                  Many(11, "car"), Words("sum")})));
  l.Game(DrawingGame({"A drawing board with a butterfly's left wing of 5 spots.", "Draw the other wing as a double."}));
  l.Game(Screen("numbered slot filling", {DragFillNum({.btnNums = Labels({1, 2, 3, 4}), ._ans = Labels({1, 2, 3, 4})})},
                Single(), {"Four doubles: 2, 4, 6 and 8 split in two equal halves; cards 1 to 4.", "What is half?"},
                Pictures("area", {Words("half of 2"), Words("half of 4"), Words("half of 6"), Words("half of 8")})));
  // Star and sum share an index, which is why the answers are simply 0 to 3: star 13 and 6 + 7 are
  // both first. Each sum is a double and one more, as 6 + 7 is 6 + 6 + 1.
  l.Game(
      Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
             {"Four near doubles 6 + 7, 8 + 9, 5 + 6, 7 + 8 and four answer stars 13, 17, 11, 15.",
              "Put the answer star on each sum."},
             Concat<ItemSpec>(
                 {Pictures("btn", {Numeral(13, "star"), Numeral(17, "star"), Numeral(11, "star"), Numeral(15, "star")}),
                  Pictures("area", {Expr({6, '+', 7}), Expr({8, '+', 9}), Expr({5, '+', 6}), Expr({7, '+', 8})})})));
  // 6 + 6, 8 + 8, 5 + 5 and 9 + 9 use 12, 16, 10 and 18. Card 14 is the spare, the double of 7.
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({10, 12, 14, 16, 18}), ._ans = Labels({12, 16, 10, 18})})}, Single(),
                  {"Four doubles: 6 + 6, 8 + 8, 5 + 5, 9 + 9; cards 10 to 18.", "Find each double."},
                  Pictures("area", {Expr({6, '+', 6}), Expr({8, '+', 8}), Expr({5, '+', 5}), Expr({9, '+', 9})})));
  return l.Done();
}

}  // namespace catalogue
