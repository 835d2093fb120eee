#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson01() {
  LessonBuilder l(1, "Numbers 11 to 15", "count objects to 15; a ten and some ones; put 11 to 15 in order");
  l.Objectives("We will count to fifteen, and put the numbers in order.");
  l.Scene(
      PlainScene({"A toy shop with 11 teddies, 12 balls, 13 cars, 14 dolls and 15 blocks on the shelves.",
                  "Look and listen.", "Welcome to the toy shop! There are so many toys. Let's count them together."}));
  l.Explore(ExploreOwn("two play buttons with sound",
                       {"Ten beads on a string and more beads beside it.", "Press the buttons and watch.",
                        "Let's make numbers bigger than ten. Press a button."},
                       {"button: ten and one", "button: ten and two", "ten beads and one more bead slide together",
                        "ten beads and two more beads slide together"},
                       {"Ten and one make eleven.", "Ten and two make twelve."}));
  l.Building(BuildingScreen(
      {"A tray of bead strings, single beads and number tiles 11 to 15.", "Build any number you like.",
       "Take beads from the tray. Make a ten and some more."},
      Tanmi3({.btnCount = 25,
              ._limits = Concat<int>({Repeat(1, 20), {6, 6, 6, 20, 20}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<std::string>({Texts{"tile 11", "tile 12", "tile 13", "tile 14", "tile 15"}, Texts(15, "toy picture"),
                           Texts{"red bead", "blue bead", "yellow bead", "string of ten beads", "ten frame"}})));
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({11, 12, 13, 14, 15}), ._ans = Labels({11, 12, 13, 14, 15})})},
                Single(),
                {"Five number cards 11 to 15, mixed up, and five steps of a staircase.",
                 "Put the numbers on the steps from small to big.",
                 "Let's climb the stairs! Put a number on each step. Start with the smallest."},
                Pictures("area", {"step 1", "step 2", "step 3", "step 4", "step 5"})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(10)})}, Single(),
                {"Five numerals and five bead pictures, each a ten and some ones.", "Join each number to its beads.",
                 "Draw a line from each number to the beads that show it."},
                Pictures("btn", {"numeral 11", "ten beads and 1 bead", "numeral 14", "ten beads and 4 beads",
                                 "numeral 12", "ten beads and 2 beads", "numeral 15", "ten beads and 5 beads",
                                 "numeral 13", "ten beads and 3 beads"})));
  l.Game(
      Screen("slot filling", {DragFill({._ans = Range(0, 4)})}, Single(),
             {"Five baskets labelled 11 to 15 and five bags of apples.", "Put each bag in the basket with its number.",
              "Count the apples in each bag. Put the bag in the basket with the same number."},
             Concat<ItemSpec>({Pictures("btn", {"bag of 11 apples", "bag of 12 apples", "bag of 13 apples",
                                                "bag of 14 apples", "bag of 15 apples"}),
                               Pictures("area", {"basket 11", "basket 12", "basket 13", "basket 14", "basket 15"})})));
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2, 1, 1, 2}})}, Single(),
                {"Six jars of sweets: 13, 12, 13, 15, 11 and 13 sweets.", "Tick every jar with 13 sweets.",
                 "Touch the pencil first. Then tick every jar that has thirteen sweets."},
                Pictures("btn", {"jar of 13 sweets", "jar of 12 sweets", "jar of 13 sweets", "jar of 15 sweets", "jar of 11 sweets",
                                 "jar of 13 sweets"})));
  l.Baobao(Inert(
      Screen("slot filling", {DragFill({._ans = Range(0, 8)})}, Single(),
             {"Nine ladybirds with 11 to 19 spots and nine leaves numbered 11 to 19.", "Put each ladybird on its leaf.",
              "Count the spots. Put each ladybird on the leaf with its number."},
             Concat<ItemSpec>({Pictures("btn", {"ladybird 11 spots", "ladybird 12 spots", "ladybird 13 spots",
                                                "ladybird 14 spots", "ladybird 15 spots", "ladybird 16 spots",
                                                "ladybird 17 spots", "ladybird 18 spots", "ladybird 19 spots"}),
                               Pictures("area", {"leaf 11", "leaf 12", "leaf 13", "leaf 14", "leaf 15", "leaf 16",
                                                 "leaf 17", "leaf 18", "leaf 19"})})),
      {"btnNext", "btnPrev"}));
  return l.Done();
}

}  // namespace catalogue
