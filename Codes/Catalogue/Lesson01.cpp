/*
 * Puts together the lesson on the numbers 11 to 15 by handing one builder a scene, an explore
 * screen, a building tray, four games and a closing Baobao screen, then returning what Done()
 * gives. Each game pairs a mechanic, which holds the answers, with a list of item pictures. The
 * two are matched by position only, so a picture moved without its answer changes what counts as
 * right.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson01() {
  LessonBuilder l(1, "Numbers 11 to 15", "count objects to 15; a ten and some ones; put 11 to 15 in order");
  l.Scene(PlainScene(
      {"A toy shop with 11 teddies, 12 balls, 13 cars, 14 dolls and 15 blocks on the shelves.", "Look and listen."}));
  l.Explore(ExploreOwn(
      "two play buttons with sound",
      {"Ten beads on a string and more beads beside it.", "Press the buttons and watch."},
      {Words("button: ten and one"), Words("button: ten and two"), Words("ten beads and one more bead slide together"),
       Words("ten beads and two more beads slide together")}));
  // The 25 limits and the 25 pictures run in parallel, and both must agree with btnCount. The five
  // number tiles and fifteen toys make up the 20 entries with limit 1, the three bead colours get
  // 6 each, and the string of ten and the ten frame get 20 each. A toy added to the list needs one
  // more limit at the same place and a higher btnCount.
  l.Building(
      BuildingScreen({"A tray of bead strings, single beads and number tiles 11 to 15.", "Build any number you like."},
                     Tanmi3({.btnCount = 25,
                             ._limits = Concat<int>({Repeat(1, 20), {6, 6, 6, 20, 20}}),
                             ._scales = {5, 2},
                             .rotateTri = -1,
                             ._isSetTop = false}),
                     Concat<Picture>({Pics{Numeral(11, "tile"), Numeral(12, "tile"), Numeral(13, "tile"),
                                           Numeral(14, "tile"), Numeral(15, "tile")},
                                      Things({"ball", "balloon", "kite", "doll", "teddy", "drum", "car", "bus", "train",
                                              "boat", "robot", "cube", "marble", "dice", "book"}),
                                      Coloured(One("bead"), {"red", "blue", "yellow"}),
                                      {Ten("bead"), Words("ten frame")}})));
  // The answers are listed by area: area0, step 1, takes 11, and area4, step 5, takes 15. The
  // staircase therefore rises only while _ans does.
  l.Game(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = Labels({11, 12, 13, 14, 15}), ._ans = Labels({11, 12, 13, 14, 15})})}, Single(),
             {"Five number cards 11 to 15, mixed up, and five steps of a staircase.",
              "Put the numbers on the steps from small to big."},
             Pictures("area", {Words("step 1"), Words("step 2"), Words("step 3"), Words("step 4"), Words("step 5")})));
  // Pairs is given the number of items, not of pairs: ten items make five pairs. Partners stand
  // side by side, so btn0 is the numeral 11 and btn1 a ten and 1. The pairs themselves are out of
  // number order (11, 14, 12, 15, 13); one may be moved only as a whole.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(10)})}, Single(),
                {"Five numerals and five bead pictures, each a ten and some ones.", "Join each number to its beads."},
                Pictures("btn", {Numeral(11, "numeral"), TwoGroups(Ten("bead"), Many(1, "bead")),
                                 Numeral(14, "numeral"), TwoGroups(Ten("bead"), Many(4, "bead")),
                                 Numeral(12, "numeral"), TwoGroups(Ten("bead"), Many(2, "bead")),
                                 Numeral(15, "numeral"), TwoGroups(Ten("bead"), Many(5, "bead")),
                                 Numeral(13, "numeral"), TwoGroups(Ten("bead"), Many(3, "bead"))})));
  // Range includes both ends, so this is 0, 1, 2, 3, 4 and matches each bag with the basket at the
  // same index. Both lists must stay in the same order, 11 to 15.
  l.Game(
      Screen("slot filling", {DragFill({._ans = Range(0, 4)})}, Single(),
             {"Five baskets labelled 11 to 15 and five bags of apples.", "Put each bag in the basket with its number."},
             Concat<ItemSpec>({Pictures("btn", {Holding("bag", Many(11, "apple")), Holding("bag", Many(12, "apple")),
                                                Holding("bag", Many(13, "apple")), Holding("bag", Many(14, "apple")),
                                                Holding("bag", Many(15, "apple"))}),
                               Pictures("area", {Numeral(11, "basket"), Numeral(12, "basket"), Numeral(13, "basket"),
                                                 Numeral(14, "basket"), Numeral(15, "basket")})})));
  // The answer gives the frame each jar must end on: 2, the jump frame, for a ticked jar and 1,
  // the default, for one left alone. Jars 0, 2 and 5 hold 13 sweets, hence 2, 1, 2, 1, 1, 2.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2, 1, 1, 2}})}, Single(),
                {"Six jars of sweets: 13, 12, 13, 15, 11 and 13 sweets.", "Tick every jar with 13 sweets."},
                Pictures("btn", {Holding("jar", Many(13, "sweet")), Holding("jar", Many(12, "sweet")),
                                 Holding("jar", Many(13, "sweet")), Holding("jar", Many(15, "sweet")),
                                 Holding("jar", Many(11, "sweet")), Holding("jar", Many(13, "sweet"))})));
  // Nine ladybirds and nine leaves share the indices 0 to 8: btn0 with 11 spots belongs on area0,
  // the leaf numbered 11, and btn8 with 19 spots on area8.
  l.Baobao(Inert(
      Screen(
          "slot filling", {DragFill({._ans = Range(0, 8)})}, Single(),
          {"Nine ladybirds with 11 to 19 spots and nine leaves numbered 11 to 19.", "Put each ladybird on its leaf."},
          Concat<ItemSpec>(
              {Pictures("btn", {Holding("ladybird", Many(11, "spot")), Holding("ladybird", Many(12, "spot")),
                                Holding("ladybird", Many(13, "spot")), Holding("ladybird", Many(14, "spot")),
                                Holding("ladybird", Many(15, "spot")), Holding("ladybird", Many(16, "spot")),
                                Holding("ladybird", Many(17, "spot")), Holding("ladybird", Many(18, "spot")),
                                Holding("ladybird", Many(19, "spot"))}),
               Pictures("area", {Numeral(11, "leaf"), Numeral(12, "leaf"), Numeral(13, "leaf"), Numeral(14, "leaf"),
                                 Numeral(15, "leaf"), Numeral(16, "leaf"), Numeral(17, "leaf"), Numeral(18, "leaf"),
                                 Numeral(19, "leaf")})})),
      {"btnNext", "btnPrev"}));
  return l.Done();
}

}  // namespace catalogue
