#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson11() {
  LessonBuilder l(11, "Taking away within 10", "cross out, count what is left; 5 - 5 = 0");
  l.Objectives("We will take some away, and count what is left.");
  l.Scene(SharedClass(PlainScene({"A tree with 8 birds; 3 fly away.", "Look and listen.",
                                  "Eight birds sit in the tree. Three fly away. How many stay?"}),
                      1));
  l.Explore(
      ExploreOwn("steps in order",
                 {"Seven cakes on a plate.", "Press the buttons one after another.",
                  "Press the first button, then the next. Watch the cakes being eaten."},
                 {"button: seven cakes", "button: eat two", "button: how many left", "plate of cakes"},
                 {"Here are seven cakes.", "We eat two cakes.", "Five cakes are left. Seven take away two is five."}));
  l.Building(BuildingScreen({"A tray of the number 0, birds, a tree and number tiles.", "Make a taking-away story.",
                             "Put birds in the tree. Take some away. How many are left?"},
                            Tanmi3({.btnCount = 26,
                                    ._limits = Concat<int>({{1}, {5, 5, 5}, Repeat(1, 19), {5, 5, 5}}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    .btnTxts = Texts{"0"},
                                    ._isSetTop = false}),
                            Concat<std::string>({Texts{"tile 0"}, Texts(25, "bird, branch or number")})));
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 2, 2, 1, 1, 1, 1}})}, Single(),
                {"Seven apples on a tree.", "Cross out three apples.",
                 "Touch the pencil. The wind blows three apples down. Cross out three."},
                Pictures("btn", Texts(7, "apple"))));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {9, 3, 6, 8, 2, 6}},
                  AnyOf(0, "Check", Exchanges({9, 3, 6, 8, 2, 6}, {{{1, 2}}, {{4, 5}}})),
                  {"9 balls, 3 roll away; 8 kites, 2 fly off; two sentences _ - _ = _.", "Write both sentences.",
                   "How many were there? How many went? How many are left?"},
                  {"9 balls", "3 balls", "left", "8 kites", "2 kites", "left"}));
  l.Game(
      Screen("copy filling and slot filling",
             {NumCopy({.btnNums = {1, 2, 3, 4, 5, 0}, ._limits = Repeat(6, 6), ._ans = {5, 2, 3, 4, 4, 0}}),
              DragFill2({.btnName = "Btn", .areaName = "Area", ._ans = {0, -1}, ._btnCount = 1})},
             AllOf({Call(0), Call(1)}),
             {"5 - 2 = _ and 4 - 4 = _; an empty plate; two spots beside the sentences.",
              "Write the sentences, then put the empty plate by the one with nothing left.",
              "Take away and write what is left. Which sentence leaves nothing? Put the empty plate there."},
             Concat<ItemSpec>({Pictures("area", {"5", "2", "left", "4", "4", "left"}), Pictures("Btn", {"empty plate"}),
                               Pictures("Area", {"spot by 4 - 4", "spot by 5 - 2"})})));
  l.Game(CopyGame("copy filling", {.btnNums = {1, 2, 3, 4, 5, 0}, ._limits = Repeat(6, 6), ._ans = {5, 5, 0}}, Single(),
                  {"5 fish; the cat takes all 5; _ - _ = _.", "Write the sentence.",
                   "Five fish. The cat takes all five. How many are left?"},
                  {"5 fish", "5 fish", "left"}));
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(0, 10), ._limits = Repeat(12, 11), ._ans = {10, 3, 7, 9, 4, 5, 8, 8, 0, 6, 1, 5}},
                  Single(),
                  {"Four pictures: 10 take away 3, 9 take away 4, 8 take away 8, 6 take away 1.",
                   "Write four sentences.", "Cross out and count. Write the taking-away sentences."},
                  {"10", "3", "left", "9", "4", "left", "8", "8", "left", "6", "1", "left"}));
  l.Game(Screen("numbers and switching",
                {DragFillNum({.btnNums = Labels(Range(1, 5)), ._ans = Labels(Range(1, 5))}),
                 SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {1, 2, 1, 1}, .btnName = "Btn"})},
                AllOf({Call(1), Call(0)}),
                {"Five jars with 1 to 5 sweets left; four sentences, one of them 6 - 4 = 2.",
                 "Tick the sentence 6 - 4 = 2, then label the jars.",
                 "Touch the pencil and tick six take away four. Then count the sweets in each jar. Put the number on it."},
                Concat<ItemSpec>({Pictures("Btn", {"6 - 3", "6 - 4", "6 - 5", "6 - 1"}),
                                  Pictures("area", {"jar of 1 sweet", "jar of 2 sweets", "jar of 3 sweets",
                                                    "jar of 4 sweets", "jar of 5 sweets"})})));
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({2, 4, 6, 8, 10}), ._ans = Labels({8, 2, 6})})},
                  AnyOf(0, "Check", {nullptr, Value({8, 6, 2})}),
                  {"8 crayons, some are taken; _ - _ = _ with 8 first; cards 2, 4, 6, 8, 10.",
                   "Make a true taking-away sentence.", "Start with eight. Take some away. What is left?"},
                  Pictures("area", {"8 crayons", "taken", "left"})));
  return l.Done();
}

}  // namespace catalogue
