/*
 * Gathers a review lesson from several kinds of exercise and returns it as one LessonSpec. Two of
 * its screens are not written here but come from functions of lessons 8 and 14, so a change there
 * also changes this lesson. Two other games put two mechanics on one screen, and their checks call
 * for both parts.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson28() {
  LessonBuilder l(28, "Review: numbers and sums to 20", "a little of everything");
  l.Scene(SharedClass(PlainScene({"A fair with games from the whole year.", "Look and listen."}), 1));
  l.Explore(ExplorePicture({"A big picture of all our number friends.", "Look and listen."}, false));
  l.Building(BuildingScreen(
      {"A tray of four favourite pieces.", "Build a prize stand."},
      Tanmi3({.btnCount = 4, ._limits = Repeat(1, 4), ._scales = {5, 2}, .rotateTri = -1, ._isSetTop = false}),
      {Words("tent"), Words("flag"), Words("prize"), Words("number board")}));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 5), ._limits = Repeat(3, 10), ._ans = {2, 3, 5}}, Single(),
                  {"2 ducks and 3 ducks; _ + _ = _.", "Write the sentence."},
                  {Many(2, "duck"), Many(3, "duck"), Words("all")}));
  // Each group of three answers is one sentence: 12 + 3 = 15, 10 + 4 = 14, 16 + 2 = 18. The area
  // pictures follow the same order, two groups and then the whole. The limit of 9 for each of the
  // twenty tiles equals the number of blanks. The link cards are named Btn both in the mechanic
  // and in the picture list, and the two names have to match.
  l.Game(Screen("copied numbers and linking",
                {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(9, 20), ._ans = {12, 3, 15, 10, 4, 14, 16, 2, 18}}),
                 LinkSingle({.btnName = "Btn", .answer = Pairs(6)})},
                AllOf({Call(0), Call(1)}),
                {"Three pictured sums to write out, and six pictures to join in pairs.",
                 "Write the three sentences, then join the matching pictures."},
                // Three sums, not more: with six cards and twenty tiles on the
                // stage, three sentences are what keeps their groups (up to 16
                // things) large enough to count.
                Concat<ItemSpec>({Pictures("area", {Many(12, "counter"), Many(3, "counter"), Words("all"),
                                                     Many(10, "marble"), Many(4, "marble"), Words("all"),
                                                     Many(16, "star"), Many(2, "star"), Words("all")}),
                                  Pictures("Btn", {Many(12, "dot"), Numeral(12, "numeral"), Many(15, "bead"),
                                                   Numeral(15, "numeral"), Many(18, "star"), Numeral(18, "numeral")})})));
  // Balloon n wants colour n, so the strings have to be listed in the order of kPrimary. The
  // number cards stand in pairs that make 10: 3 and 7, 6 and 4, 8 and 2.
  l.Game(Screen(
      "colouring and linking",
      {Color2({._btnName = "btnA", .btnCount = 4, ._colors = kPrimary, ._ans = Ints{0, 1, 2, 3}}),
       LinkSingle({.answer = Pairs(6)})},
      AllOf({Call(0), Call(1)}),
      {"Four balloons to colour and six number cards to join.",
       "Colour the balloons, then join the pairs that make 10."},
      Concat<ItemSpec>(
          {Pictures("btnA", {Words("red string"), Words("yellow string"), Words("blue string"), Words("green string")}),
           Pictures("btn", {Numeral(3), Numeral(7), Numeral(6), Numeral(4), Numeral(8), Numeral(2)})})));
  l.Game(Screen("numbered slot filling", {DragFillNum({.btnNums = Labels({1, 2, 3, 4}), ._ans = Labels({1, 2, 3, 4})})},
                Single(), {"Four prize bags with 1, 2, 3 and 4 stars; cards 1 to 4.", "Label the bags."},
                Pictures("area", {Holding("bag", Many(1, "star")), Holding("bag", Many(2, "star")),
                                  Holding("bag", Many(3, "star")), Holding("bag", Many(4, "star"))})));
  // The second argument, 8, is the lesson the screen is taken from; the closing screen does the
  // same with 14.
  l.Game(SharedClass(Lesson08Game5(), 8));
  // The 48 buttons are split by order: the first 30 are fish scales with answer -1, the last 18
  // are bubbles with -2. Neither is an index into _colors. The two counts must add up to btnCount.
  l.Game(Screen("colouring with a blank colour",
                {Color5({._btnName = "btnA",
                         .btnCount = 48,
                         ._colors = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFFFFFF},
                         ._ans = Concat<int>({Repeat(-1, 30), Repeat(-2, 18)})})},
                Single(),
                {"A big fish made of 30 scales, in water of 18 bubbles.", "Colour the fish; keep the bubbles white."}));
  l.Baobao(SharedClass(Lesson14Baobao(), 14));
  return l.Done();
}

}  // namespace catalogue
