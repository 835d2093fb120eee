#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

ScreenSpec Lesson08Game5() {
  return CopyGame("copy filling",
                  {.btnNums = Range(1, 20), ._limits = Repeat(9, 20), ._ans = {13, 5, 18, 12, 6, 18, 15, 2, 17}},
                  Single(),
                  {"Three bags of marbles: 13 and 5, 12 and 6, 15 and 2.", "Write a sentence for each bag.",
                   "Count the marbles in each bag. Write the adding sentences."},
                  {"13 marbles", "5 marbles", "all", "12 marbles", "6 marbles", "all", "15 marbles", "2 marbles",
                   "all"});
}

LessonSpec Lesson08() {
  LessonBuilder l(8, "Adding within 20", "12 + 5, 13 + 4: add the ones");
  l.Objectives("We will add numbers up to twenty, like twelve and five.");
  l.Scene(SharedClass(PlainScene({"A bus with 12 children; 5 more wait at the stop.", "Look and listen.",
                                  "Twelve children ride the bus. Five more get on. How many now?"}),
                      1));
  l.Explore(ExploreOwn(
      "frame selector with sound",
      {"A number line and four hopping buttons.", "Press the buttons and listen.",
       "Press a button. Watch the rabbit hop along the number line."},
      {"button: 12 + 5", "button: 13 + 4", "button: 11 + 6", "button: 14 + 3", "number line with a rabbit"},
      {"Start at twelve. Hop five. We land on seventeen.", "Start at thirteen. Hop four. We land on seventeen.",
       "Start at eleven. Hop six. We land on seventeen.", "Start at fourteen. Hop three. Seventeen again!"}));
  l.Building(BuildingScreen({"A tray of children, a bus, a stop and number tiles.", "Make a bus story.",
                             "Put children on the bus. How many are riding?"},
                            Tanmi3({.btnCount = 29,
                                    ._limits = Concat<int>({{18, 18}, Repeat(1, 21), {2, 2, 3, 3, 6, 6}}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            Texts(29, "child, bus part or number")));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {12, 5, 17}}, Single(),
                  {"12 children on the bus, 5 at the stop; _ + _ = _.", "Write the sentence.",
                   "Twelve children on the bus. Five more at the stop. How many in all? Write the sentence."},
                  {"12 children", "5 children", "all"}));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {11, 4, 15, 5, 12, 17}},
                  AnyOf(0, "Check", Exchanges({11, 4, 15, 5, 12, 17}, {{{0, 1}}, {{3, 4}}})),
                  {"11 and 4 fish; 5 and 12 shells; two sentences.", "Write both sentences.",
                   "Add the fish. Add the shells. You may start with either part."},
                  {"fish", "fish", "all fish", "shells", "shells", "all shells"}));
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = {12, 3, 15, 13, 4, 17, 11, 7, 18, 14, 5, 19}},
      Single(),
      {"Four shelves: 12 and 3 books, 13 and 4, 11 and 7, 14 and 5.", "Write four sentences.",
       "Count the books on each shelf. Write the adding sentence."},
      {"12 books", "3 books", "all", "13 books", "4 books", "all", "11 books", "7 books", "all", "14 books", "5 books",
       "all"}));
  l.Game(Screen("linking and numbers",
                {LinkSingle({.answer = Pairs(8)}), DragFillNum({.btnName = "Btn",
                                                                .areaName = "Area",
                                                                .btnNums = Labels({4, 12, 13, 14, 15, 16}),
                                                                ._ans = Labels({14, 13, 15, 4}),
                                                                ._isTransform = false})},
                AllOf({Call(0), Call(1)}),
                {"Four sums joined to their answers; then 12 + 2, 11 + 2, 11 + 4 and 10 + _ = 14.",
                 "Join each sum to its answer, then fill the boxes.",
                 "Draw a line from each sum to its answer. Then put the right cards in the boxes."},
                Concat<ItemSpec>({Pictures("btn", {"12 + 4", "16", "13 + 5", "18", "11 + 6", "17", "14 + 5", "19"}),
                                  Pictures("Area", {"12 + 2", "11 + 2", "11 + 4", "10 + _ = 14"})})));
  l.Game(Lesson08Game5());
  l.Game(Screen(
      "copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = Range(1, 12)})},
      Own("fixed pairs in either order", {{"sentences", {{12, 6, 18}, {10, 4, 14}, {11, 6, 17}, {10, 3, 13}}}},
          {Call(0)}),
      {"Four sentences _ + _ = _ with the pictures 12 and 6, 10 and 4, 11 and 6, 10 and 3.",
       "Write each sentence; the parts may come in either order.",
       "Count the two groups in each picture. Write the sentence. You can start with either group."},
      Pictures("area", {"12 shells", "6 shells", "sum", "10 fish", "4 fish", "sum", "11 apples", "6 apples", "sum",
                        "10 cars", "3 cars", "sum"})));
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"Four sums and four balloons with 15, 17, 19 and 16.", "Tie each balloon to its sum.",
                 "Work out each sum. Tie the balloon with the answer to it."},
                Concat<ItemSpec>({Pictures("btn", {"balloon 15", "balloon 17", "balloon 19", "balloon 16"}),
                                  Pictures("area", {"13 + 2", "14 + 3", "12 + 7", "11 + 5"})})));
  l.Game(Screen("copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(18, 20), ._ans = Range(1, 18)})},
                Own("sums with fixed results", {{"places", 3}, {"results", {13, 16, 18, 12, 15, 17}}, {"read", "text"}},
                    {Call(0)}),
                {"Six sentences _ + _ = with the answers 13, 16, 18, 12, 15 and 17 already shown.",
                 "Find two numbers that make each answer.",
                 "The answers are there. Can you find two numbers that add up to each one?"},
                Pictures("area", {"part", "part", "13", "part", "part", "16", "part", "part", "18", "part", "part",
                                  "12", "part", "part", "15", "part", "part", "17"})));
  l.Baobao(SharedClass(Lesson07Baobao(), 7));
  return l.Done();
}

}  // namespace catalogue
