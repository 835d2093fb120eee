#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson16() {
  LessonBuilder l(16, "Doubles and near doubles", "6 + 6 and 6 + 7; pairs that make a number");
  l.Objectives("We will add a number to itself, and then one more.");
  l.Scene(SharedClass(PlainScene({"A mirror that doubles the toys in front of it.", "Look and listen.",
                                  "Look in the magic mirror! Three ducks become six ducks."}),
                      1));
  l.Explore(ExploreOwn("equation and animation",
                       {"Two hands with 6 fingers each, and a hidden sentence.", "Press the buttons.",
                        "Press the first button to watch. Press the second to see the sentence."},
                       {"button: watch", "button: sentence", "sentence 6 + 6 = 12", "two hands showing six"},
                       {"Six and six more.", "Six and six make twelve. That is a double!"}));
  l.Building(BuildingScreen({"A tray of dominoes, mirrors and number tiles.", "Make doubles.",
                             "Put the same number on both sides. What do you get?"},
                            Tanmi3({.btnCount = 36,
                                    ._limits = Concat<int>({Repeat(2, 5), Repeat(1, 26), Repeat(3, 5)}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            Texts(36, "domino, mirror or number")));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {3, 3, 6, 3, 4, 7}},
                  AnyOf(0, "Check", Exchanges({3, 3, 6, 3, 4, 7}, {{{3, 4}}})),
                  {"3 + 3 ladybirds, then 3 + 4 ladybirds.", "Write the double and the near double.",
                   "Three and three is a double. Three and four is one more."},
                  {"3 ladybirds", "3 ladybirds", "double", "3 ladybirds", "4 ladybirds", "one more"}));
  l.Game(Screen("numbers, colouring and switching",
                {DragFillNum({.btnNums = Labels({6, 8}), ._ans = Labels({6, 8})}),
                 Color2({._btnName = "btnA", .btnCount = 4, ._colors = {0xFF0000, 0x0000FF}, ._ans = Ints{0, 0, 1, 1}}),
                 SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2}, .btnName = "Btn"})},
                AllOf({Call(0), Call(2), Call(1)}),
                {"3 + 3 = _ and 4 + 4 = _; two butterflies with two wings each; three dominoes.",
                 "Fill the doubles, tick the double dominoes, colour one butterfly red and one blue.",
                 "Write the doubles. Touch the pencil and tick the dominoes with a double. "
                 "Colour the first butterfly red and the second butterfly blue."},
                Concat<ItemSpec>({Pictures("area", {"3 + 3", "4 + 4"}),
                                  Pictures("btnA", {"left wing", "right wing", "left wing", "right wing"}),
                                  Pictures("Btn", {"domino 2 and 2", "domino 2 and 5", "domino 4 and 4"})})));
  l.Game(Screen("copy filling with free pieces",
                {NumCopy({.btnNums = Range(1, 16), ._limits = Repeat(2, 16), ._ans = {1, 16, 8, 9, 5, 12, 3, 14}}),
                 FreeNoCopy({.btnCount = 17, .btnName = "Btn", .rotateTri = 90})},
                Own("pairs that make", {{"total", 17}}, {Call(0)}),
                {"Four pairs of socks to fill, and seventeen buttons to play with.", "Make four pairs that make 17.",
                 "Each pair of socks makes seventeen. Which two numbers?"},
                Concat<ItemSpec>({Pictures("area", {"sock", "sock", "sock", "sock", "sock", "sock", "sock", "sock"}),
                                  Pictures("Btn", Texts(17, "button")), {Item("btnRotate", "rotate button")}})));
  l.Game(Screen(
      "copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = Range(1, 12)})},
      Own("fixed pairs in either order", {{"sentences", {{9, 8, 17}, {11, 3, 14}, {12, 4, 16}, {7, 11, 18}}}},
          {Call(0)}),
      {"Four pictures: 9 and 8 cars, 11 and 3 cars, 12 and 4 cars, 7 and 11 cars.",
       "Write the sentences; the parts may come either way.", "Count the cars in each picture. Write the adding sentence."},
      Pictures("area", {"9 cars", "8 cars", "sum", "11 cars", "3 cars", "sum", "12 cars", "4 cars", "sum", "7 cars",
                        "11 cars", "sum"})));
  l.Game(DrawingGame({"A drawing board with a butterfly's left wing of 5 spots.", "Draw the other wing as a double.",
                      "Draw the same spots on the other wing. Five and five make ten!"}));
  l.Game(Screen("numbered slot filling", {DragFillNum({.btnNums = Labels({1, 2, 3, 4}), ._ans = Labels({1, 2, 3, 4})})},
                Single(),
                {"Four doubles: 2, 4, 6 and 8 split in two equal halves; cards 1 to 4.", "What is half?",
                 "Share each number into two equal parts. How many in each part?"},
                Pictures("area", {"half of 2", "half of 4", "half of 6", "half of 8"})));
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"Four near doubles 6 + 7, 8 + 9, 5 + 6, 7 + 8 and four answer stars 13, 17, 11, 15.",
                 "Put the answer star on each sum.", "Think of the double, then one more."},
                Concat<ItemSpec>({Pictures("btn", {"star 13", "star 17", "star 11", "star 15"}),
                                  Pictures("area", {"6 + 7", "8 + 9", "5 + 6", "7 + 8"})})));
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({10, 12, 14, 16, 18}), ._ans = Labels({12, 16, 10, 18})})}, Single(),
                  {"Four doubles: 6 + 6, 8 + 8, 5 + 5, 9 + 9; cards 10 to 18.", "Find each double.",
                   "Double the number. Find the answer card."},
                  Pictures("area", {"6 + 6", "8 + 8", "5 + 5", "9 + 9"})));
  return l.Done();
}

}  // namespace catalogue
