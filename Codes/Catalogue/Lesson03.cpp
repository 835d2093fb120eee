/*
 * Puts together the number line lesson: scene, explore, building tray, six games and a Baobao
 * screen, all handed to one builder. Most of its screens ask for a missing number, and the gap's
 * description in the picture list tells which neighbour it is worked out from. That description
 * and the answer at the same index must be changed together. The explore screen is a judged
 * exercise too.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson03() {
  LessonBuilder l(3, "Counting on to 20: the number line", "the number line; numbers before and after; fill gaps");
  l.Scene(
      SharedClass(PlainScene({"A long garden path with stepping stones numbered 1 to 20.", "Look and listen."}), 1));
  // The gaps take 1, 3, 4, 6, 6, 8, 8 and 10. Both 6 and 8 are needed twice, once in each row, and
  // there are exactly two of each tile, so a limit of 1 would leave a gap that can't be filled.
  l.Explore(Screen(
      "copy filling of number tiles, judged",
      {NumCopy({.btnNums = Range(1, 10), ._limits = Repeat(2, 10), ._ans = {1, 3, 4, 6, 6, 8, 8, 10}})}, Single(),
      {"Two rows of a number line with gaps, and tiles 1 to 10, two of each.", "Fill the gaps in the number lines."},
      Pictures("area",
               {Words("gap after 0"), Words("gap after 2"), Words("gap before 5"), Words("gap after 5 (top row)"),
                Words("gap after 5 (bottom row)"), Words("gap before 9 (top row)"), Words("gap before 9 (bottom row)"),
                Words("gap at the end")})));
  // 26 limits for 26 pictures: tiles 1 to 4 twice each, tiles 5 to 20 once, then 3 for each arrow,
  // 4 for each frog, 10 for the dot and 20 for the rectangle.
  l.Building(BuildingScreen(
      {"A tray of number tiles 1 to 20, arrows and frogs.", "Make your own number line."},
      Tanmi3({.btnCount = 26,
              ._limits = Concat<int>({Repeat(2, 4), Repeat(1, 16), {3, 3, 4, 4, 10, 20}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Tiles(1, 20),
                       {Words("arrow"), Words("arrow"), One("frog"), One("frog"), One("dot"), ShapeOf("rectangle")}})));
  // Each flag takes the number between its two neighbours: 9 between 8 and 10, then 11, 12, 4 and
  // 17. All twenty cards are offered for five flags, so fifteen are left over.
  l.Game(Screen(
      "numbered slot filling in transform mode",
      {DragFillNum({.btnNums = Labels(Range(1, 20)), ._ans = Labels({9, 11, 12, 4, 17}), ._isTransform = true})},
      Single(),
      {"A tilted number line with five empty flags, and cards 1 to 20.", "Put the missing numbers on the flags."},
      Pictures("area",
               {Words("flag between 8 and 10"), Words("flag between 10 and 12"), Words("flag between 11 and 13"),
                Words("flag between 3 and 5"), Words("flag between 16 and 18")})));
  // The first three gaps are found by counting on, 12 to 13, 14 to 15 and 16 to 17; the last by
  // counting back, from 19 to 18.
  l.Game(CopyGame("copy filling", {.btnNums = Range(10, 18), ._limits = Repeat(4, 10), ._ans = {13, 15, 17, 18}},
                  Single(), {"A number line from 11 to 18 with four gaps.", "Fill the gaps."},
                  {Words("gap after 12"), Words("gap after 14"), Words("gap after 16"), Words("gap before 19")}));
  // Ten gaps for the ten answers 11 to 20, so the descriptions must stay ten as well. The numbers
  // 1 to 10 are offered too but fit nowhere.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(10, 20), ._ans = Range(11, 20)}, Single(),
                  {"A caterpillar with ten empty body parts after the number 10.", "Count on from 10 to 20."},
                  {Words("after 10"), Words("next"), Words("next"), Words("next"), Words("next"), Words("next"),
                   Words("next"), Words("next"), Words("next"), Words("the last part")}));
  // The mechanics keep their places in the list, as Call(0) and Call(1) refer to them by index. In
  // the colouring answer, 0 is the index of red and stands at 1, 3 and 5, the balloons numbered
  // 12, 14 and 16; the other balloons hold -2.
  l.Game(Screen(
      "copied numbers and colouring",
      {NumCopy({.btnNums = Range(11, 20), ._limits = Repeat(8, 10), ._ans = {11, 12, 13, 14, 15, 16, 17, 18}}),
       Color2({._btnName = "btnA", .btnCount = 6, ._colors = kPrimary, ._ans = Ints{-2, 0, -2, 0, -2, 0}})},
      AllOf({Call(0), Call(1)}),
      {"Eight empty steps after 10, and six balloons with 11 to 16.",
       "Fill the steps, then colour the balloons 12, 14 and 16 red."},
      Concat<ItemSpec>({Pictures("area", {Words("step 1"), Words("step 2"), Words("step 3"), Words("step 4"),
                                          Words("step 5"), Words("step 6"), Words("step 7"), Words("step 8")}),
                        Pictures("btnA", {Numeral(11, "balloon"), Numeral(12, "balloon"), Numeral(13, "balloon"),
                                          Numeral(14, "balloon"), Numeral(15, "balloon"), Numeral(16, "balloon")})})));
  // Animals and marks both run from 15 to 20, so the answer is simply the same index: btn0, the
  // cat with 15, goes on area0.
  l.Game(Screen(
      "slot filling", {DragFill({._ans = Range(0, 5)})}, Single(),
      {"A number line from 15 to 20 and six animals wearing numbers 15 to 20.", "Put each animal on its number."},
      Concat<ItemSpec>({Pictures("btn", {Numeral(15, "cat"), Numeral(16, "dog"), Numeral(17, "hen"), Numeral(18, "pig"),
                                         Numeral(19, "cow"), Numeral(20, "duck")}),
                        Pictures("area", {Numeral(15, "mark"), Numeral(16, "mark"), Numeral(17, "mark"),
                                          Numeral(18, "mark"), Numeral(19, "mark"), Numeral(20, "mark")})})));
  // Three places ask for the number after and the last for the one before: after 11 is 12, after
  // 13 is 14, after 16 is 17, before 19 is 18. The cards 11, 13, 15 and 16 are spare.
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels(Range(11, 18)), ._ans = Labels({12, 14, 17, 18})})}, Single(),
                {"Four cards: after 11, after 13, after 16, before 19; number cards 11 to 18.",
                 "Find the number that comes next."},
                Pictures("area", {Words("just after 11"), Words("just after 13"), Words("just after 16"),
                                  Words("just before 19")})));
  // Only the three missing numbers are areas: 6 after 5, 9 after 8 and 11 after 10. The other five
  // cards are there to choose from.
  l.Baobao(Inert(Screen("numbered slot filling",
                        {DragFillNum({.btnNums = Labels(Range(5, 12)), ._ans = Labels({6, 9, 11})})}, Single(),
                        {"A ruler from 5 to 12 with three numbers rubbed out, and cards 5 to 12.",
                         "Put the missing numbers back."},
                        Pictures("area", {Words("gap after 5"), Words("gap after 8"), Words("gap after 10")})),
                 {"btnNext", "btnPrev"}));
  return l.Done();
}

}  // namespace catalogue
