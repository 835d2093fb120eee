/*
 * Puts together the lesson on comparing groups and numbers with one builder: scene, explore,
 * building tray, four games and a Baobao screen. Ticking, writing signs, colouring and linking all
 * come back to which group has more or whether two are the same. What is right is stated in the
 * answer lists, not worked out from the pictures, so a changed amount needs its answer checked as
 * well.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson05() {
  LessonBuilder l(5, "More, fewer, the same", "compare two groups and two numbers");
  l.Scene(TogglesScene({"A picnic: children on one side, cups on the other.", "Press the buttons and look."},
                       {Words("button: show the cups and plates"), Words("button: show the plates")},
                       {Words("plates, one for each child"), Words("cups, one for each child")}));
  // The list holds the three buttons first and then their pictures in the same order, so a
  // button's picture stands three places after it.
  l.Explore(
      ExploreOwn("three toggles", {"Three pairs of groups to compare.", "Press each button."},
                 {Words("button: cats and fish"), Words("button: cars and drivers"), Words("button: bees and flowers"),
                  Words("cats matched to fish"), Words("cars matched to drivers"), Words("bees matched to flowers")}));
  // Eighteen pictures and limits: nine red cubes with limit 7, six blue with limit 4, then a red
  // and a blue with limit 1 and a last red with limit 4.
  l.Building(
      BuildingScreen({"A tray of cubes in two colours.", "Make two towers and compare them."},
                     Tanmi3({.btnCount = 18,
                             ._limits = Concat<int>({Repeat(7, 9), Repeat(4, 6), {1, 1, 4}}),
                             ._scales = {5, 1},
                             .rotateTri = 15,
                             ._isSetTop = true}),
                     Concat<Picture>({Repeat(InColour(One("cube"), "red"), 9), Repeat(InColour(One("cube"), "blue"), 6),
                                      Coloured(One("cube"), {"red", "blue", "red"})})));
  // Seven is more than five, so the first plate must end on frame 2 and the second stay on 1.
  l.Game(Screen("switching", {Switch({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1}})}, Single(),
                {"Two plates: 7 strawberries and 5 strawberries.", "Tick the plate with more."},
                Pictures("btn", {Holding("plate", Many(7, "strawberry")), Holding("plate", Many(5, "strawberry"))})));
  // The frames are the other way round from the game before: 2 is the default and 1 marks a
  // circled pair. The equal pairs are 4 and 4 at index 0 and 5 and 5 at index 3, hence the two 1s.
  l.Game(
      Screen("switching after a colour click",
             {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 2, 1, 2, 2}})}, Single(),
             {"Six pairs of groups; two pairs have the same number.", "Circle the pairs that are the same."},
             Pictures("btn", {TwoGroups(Dots(4), Dots(4)), TwoGroups(Dots(3), Dots(5)), TwoGroups(Dots(6), Dots(2)),
                              TwoGroups(Dots(5), Dots(5)), TwoGroups(Dots(7), Dots(8)), TwoGroups(Dots(1), Dots(2))})));
  // The places run number, sign, number for each pair: 7 > 5, 3 < 8, 6 = 6. Every card is used
  // exactly once, which is why 6 is listed twice. Numbers and signs share one list, so the signs
  // are written as strings.
  l.Game(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = {7, 5, 3, 8, 6, 6, ">", "<", "="}, ._ans = {7, ">", 5, 3, "<", 8, 6, "=", 6}})},
             Single(),
             {"Three pairs of groups: 7 and 5 hats, 3 and 8 ducks, 6 and 6 pens; cards with numbers and >, <, =.",
              "Write how many and the sign between."},
             Pictures("area", {Many(7, "hat"), SignPlace(), Many(5, "hat"), Many(3, "duck"), SignPlace(),
                               Many(8, "duck"), Many(6, "pen"), SignPlace(), Many(6, "pen")})));
  // The hats are named btnA and the crayon boxes btn to keep the two mechanics' items apart. Four
  // heads need four hats, so the first four entries hold -1 and the remaining two -2. The switch
  // expects frame 2 on the box with 6 crayons.
  l.Game(Screen(
      "colouring and switching",
      {Color2({._btnName = "btnA", .btnCount = 6, ._colors = kPrimary, ._ans = Ints{-1, -1, -1, -1, -2, -2}}),
       Switch({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {1, 2}})},
      AllOf({Call(0), Call(1)}),
      {"Four heads and six hats; two boxes of crayons with 4 and 6.",
       "Colour one hat for each head, then tick the bigger number."},
      Concat<ItemSpec>({Pictures("btnA", {One("hat"), One("hat"), One("hat"), One("hat"), One("hat"), One("hat")}),
                        Pictures("btn", {Holding("box", Many(4, "crayon")), Holding("box", Many(6, "crayon"))})})));
  // Each amount, 3, 5, 2, 6, 4 and 1, appears on exactly two neighbouring cards, so no card has a
  // second possible partner. A new pair needs an amount not used yet.
  l.Baobao(Screen("linking", {LinkSingle({.answer = Pairs(12)})}, Single(),
                  {"Twelve cards of groups; each group has a partner with the same number.",
                   "Join the groups that have the same number."},
                  Pictures("btn", {Many(3, "cat"), Many(3, "dog"), Many(5, "bee"), Many(5, "flower"), Many(2, "car"),
                                   Many(2, "bus"), Many(6, "fish"), Many(6, "shell"), Many(4, "cup"), Many(4, "spoon"),
                                   Many(1, "sun"), Many(1, "moon")})));
  return l.Done();
}

}  // namespace catalogue
