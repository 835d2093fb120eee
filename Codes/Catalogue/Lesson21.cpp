/*
 * Builds the lesson on sorting things by kind, colour and number. The same idea is judged in
 * several ways: by how many toys lie in a box, by sets of allowed pieces, by marks for what
 * belongs and what does not, and by groups that must share a colour. Toys() feeds the building
 * tray, and the explore screen comes from Lesson20Explore(), so changes there reach this lesson
 * too.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// The toys to sort, one of each.
Pics Toys() {
  // The tray takes this list of eleven four times. One more toy here means four more entries in
  // the tray's btnCount and in its run of ones.
  return Things({"ball", "car", "teddy", "doll", "kite", "drum", "balloon", "train", "boat", "robot", "cube"});
}

}  // namespace

LessonSpec Lesson21() {
  LessonBuilder l(21, "Sorting into groups", "colour groups; how many in each group");
  l.Scene(SharedClass(PlainScene({"A messy toy box: balls, cars and teddies all mixed up.", "Look and listen."}), 1));
  // The screen is the one that Lesson20 builds, and 20 is passed along as the number of that
  // lesson.
  l.Explore(SharedClass(Lesson20Explore(), 20));
  // The order of _limits follows the pictures: three boxes with 3 each, 4 * 11 = 44 toys with 1
  // each, then dice, marble and bead with 3 each. That gives 3 + 44 + 3 = 50, the btnCount.
  l.Building(BuildingScreen({"A tray of toys and three boxes.", "Sort the toys into boxes."},
                            Tanmi3({.btnCount = 50,
                                    ._limits = Concat<int>({{3, 3, 3}, Repeat(1, 44), {3, 3, 3}}),
                                    ._scales = {5, 1.5},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            Concat<Picture>({Coloured(One("box"), {"red", "blue", "yellow"}), Toys(), Toys(), Toys(),
                                             Toys(), Things({"dice", "marble", "bead"})})));
  // Here _ans holds amounts and not toy indexes, so it does not matter which toy goes into which
  // box. 4 + 5 + 3 = 12 uses up all the toys.
  l.Game(
      Screen("counting into areas", {CountArea({.btnCount = 12, ._ans = {4, 5, 3}})}, Single(),
             {"Twelve toys and three boxes marked 4, 5 and 3.", "Put 4, 5 and 3 toys in the boxes."},
             Concat<ItemSpec>(
                 {Pictures("btn", {One("ball"), One("car"), One("teddy"), One("doll"), One("kite"), One("drum"),
                                   One("ball"), One("car"), One("teddy"), One("doll"), One("kite"), One("drum")}),
                  Pictures("area", {Numeral(4, "box marked"), Numeral(5, "box marked"), Numeral(3, "box marked")})})));
  // The first four homes take one animal each. The three pond places share the set {4, 5, 6},
  // because the fish look the same and may go in any order.
  l.Game(Screen("slot filling, answer sets", {DragFill2({._ans = Range(0, 6)})},
                Single(0, "Check2", Value({{0}, {1}, {2}, {3}, {4, 5, 6}, {4, 5, 6}, {4, 5, 6}})),
                {"Four animals with their homes and three fish for the pond.", "Put everyone where they live."},
                Concat<ItemSpec>({Pictures("btn", {One("dog"), One("cat"), One("bird"), One("bee"), One("fish"),
                                                   One("fish"), One("fish")}),
                                  Pictures("area", {One("kennel"), Words("basket"), One("nest"), One("hive"),
                                                    One("pond"), One("pond"), One("pond")})})));
  // The marks follow the pictures: -1 for a fruit, which may have any colour, and -2 for a toy,
  // which must stay as it is. Apple 0, pear 3, banana 5, cherries 7 and plum 8 have -1.
  l.Game(Screen("colouring",
                {Color2({._btnName = "btnA",
                         .btnCount = 10,
                         ._colors = kPrimary,
                         ._ans = Ints{-1, -2, -2, -1, -2, -1, -2, -1, -1, -2}})},
                Single(),
                {"Ten things: apples, pears, bananas, cherries and plums among toys.", "Colour the fruit only."},
                Pictures("btnA", {One("apple"), One("car"), One("ball"), One("pear"), One("kite"), One("banana"),
                                  One("drum"), Some("cherry"), One("plum"), One("doll")})));
  // AllOf joins the checks of both parts: Call(0) is the written numbers and Call(1) the circled
  // group. SwitchV2 works on "Btn", so the pictures to circle carry that name and the groups to
  // count are "area".
  l.Game(Screen(
      "copied numbers and switching",
      {NumCopy({.btnNums = Range(1, 5), ._limits = Repeat(4, 5), ._ans = {2, 3, 3, 2}}),
       SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 2}, .btnName = "Btn"})},
      AllOf({Call(0), Call(1)}),
      {"Four groups of buttons with 2, 3, 3 and 2; three groups to circle.",
       "Write how many in each group, then circle the group of red buttons."},
      Concat<ItemSpec>({Pictures("area", {Many(2, "button"), Many(3, "button"), Many(3, "button"), Many(2, "button")}),
                        Pictures("Btn", {InColour(Some("button"), "red"), InColour(Some("button"), "blue"),
                                         InColour(Some("button"), "green")})})));
  // An answer of 1 equals _btnJumpFrame and marks an animal to circle; 2 equals _btnDefaultFrame
  // and marks one to leave alone. Bird 0, bee 2, butterfly 4 and owl 7 have 1.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 1, 2, 1, 2, 2, 1}})}, Single(),
                {"Eight animals: some can fly, some cannot.", "Circle the animals that fly."},
                Pictures("btn", {One("bird"), One("dog"), One("bee"), One("cat"), One("butterfly"), One("fish"),
                                 One("cow"), Words("owl")})));
  // Both rows lie in one list, three shapes each. The odd ones are the square at 1 and the circle
  // at 5, which is the last of the second row.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {2, 1, 2, 2, 2, 1}})}, Single(),
                {"Two rows of three shapes; one in each row is different.", "Circle what does not belong."},
                Pictures("btn", {ShapeOf("circle"), ShapeOf("square"), ShapeOf("circle"), ShapeOf("triangle"),
                                 ShapeOf("triangle"), ShapeOf("circle")})));
  // Color2 has no _ans here, as the task fixes no colour for a kind. The rule gets groups of toy
  // indexes instead: balls {0, 5}, cars {1, 4, 8}, boats {2, 3} and kites {6, 7}, which cover all
  // nine toys once.
  l.Baobao(Screen("colouring",
                  {Color2({._btnName = "area", .btnCount = 9, ._colors = {0xE60027, 0xFFFF00, 0x94DD2F, 0xFC9812}})},
                  Own("colour groups", {{"groups", {{0, 5}, {1, 4, 8}, {2, 3}, {6, 7}}}}),
                  {"Nine toys in four kinds: balls, cars, boats and kites.", "Give each kind its own colour."},
                  Pictures("area", {One("ball"), One("car"), One("boat"), One("boat"), One("car"), One("ball"),
                                    One("kite"), One("kite"), One("car")})));
  return l.Done();
}

}  // namespace catalogue
