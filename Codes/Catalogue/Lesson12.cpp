/*
 * Describes a lesson on taking the ones away from a teen number and returns it as a LessonSpec. A
 * local LessonBuilder receives the scene, the exploring screen, the building tray, the games and
 * the Baobao screen in the order written, and Done() gives the result. Answers and pictures are
 * parallel lists matched by position, so they have to be edited together.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson12() {
  LessonBuilder l(12, "Taking away from the teens", "17 - 7, 15 - 3: take away the ones");
  l.Scene(SharedClass(PlainScene({"A shop with 17 toy cars; 7 are sold.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("reveal", {"Seventeen cars in a ten and seven.", "Press the button."},
                       {Words("button: take away 7"), Words("ten cars that are left")}));
  // Counts must agree: 5 cars, 21 tiles for 0 to 20 and 6 more pictures make 32, as do the limits
  // 5 + 22 + 5. The 22 limits of 1 cover the tiles and the garage, so the pictures from the minus
  // sign on get 2.
  l.Building(BuildingScreen(
      {"A tray of cars, a garage and number tiles.", "Make a taking-away story."},
      Tanmi3({.btnCount = 32,
              ._limits = Concat<int>({Repeat(3, 5), Repeat(1, 22), Repeat(2, 5)}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Repeat(One("car"), 5),
                       Tiles(0, 20),
                       {Words("garage"), SignOf('-'), SignOf('='), One("bus"), One("house"), One("train")}})));
  // The task does not say which group goes, so places 1 and 2 may be exchanged: 20 - 15 = 5 or 20
  // - 5 = 15. The whole stays at place 0.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(3, 20), ._ans = {20, 15, 5}},
                  AnyOf(0, "Check", Exchanges({20, 15, 5}, {{{1, 2}}})),
                  {"20 shells, one group of 15 and one of 5; _ - _ = _ starting with 20.", "Write the sentence."},
                  {Many(20, "shell"), Words("taken"), Words("left")}));
  l.Game(DrawingGame({"A drawing board with 14 circles.", "Cross out 4 circles."}));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {17, 7, 10}}, Single(),
                  {"17 ducks; 7 swim away; _ - _ = _.", "Write the sentence."},
                  {Many(17, "duck"), Many(7, "duck"), Words("left")}));
  // Each sentence has an exchange group of its own, so 17 - 10 = 7 can stand beside an unchanged
  // 15 - 3 = 12.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {17, 7, 10, 15, 3, 12}},
                  AnyOf(0, "Check", Exchanges({17, 7, 10, 15, 3, 12}, {{{1, 2}}, {{4, 5}}})),
                  {"17 take away 7 and 15 take away 3.", "Write two sentences."},
                  {Numeral(17), Words("taken"), Words("left"), Numeral(15), Words("taken"), Words("left")}));
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = {15, 3, 12, 18, 6, 12, 19, 9, 10, 16, 4, 12}},
      Single(), {"Four pictures: 15 - 3, 18 - 6, 19 - 9, 16 - 4.", "Write four sentences."},
      {Numeral(15), Numeral(3), Words("left"), Numeral(18), Numeral(6), Words("left"), Numeral(19), Numeral(9),
       Words("left"), Numeral(16), Numeral(4), Words("left")}));
  // Range takes in both ends: 0 to 19 gives 20 tiles for the 20 limits. The 19 answers stop at 1,
  // so tile 0 has no window.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(0, 19),
                   ._limits = Repeat(19, 20),
                   ._ans = {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
                  Single(), {"A rocket countdown with 19 empty windows, from the top down.", "Count back from 19."},
                  Repeat(Words("countdown window"), 19)));
  // Frame 2 is the untouched card and frame 1 the circled one. Only 14 - 4 and 18 - 8 are written
  // with their true result, so they expect 1 and the other three expect 2.
  ScreenSpec g7 = Screen(
      "switching after a colour click",
      {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 1, 2, 2}})}, Single(),
      {"Five sums: 14 - 4 = 10, 16 - 3 = 12, 18 - 8 = 10, 19 - 5 = 13, 13 - 2 = 10.", "Circle the true sentences."},
      Pictures("btn", {Expr({14, '-', 4, '=', 10}), Expr({16, '-', 3, '=', 12}), Expr({18, '-', 8, '=', 10}),
                       Expr({19, '-', 5, '=', 13}), Expr({13, '-', 2, '=', 10})}));
  l.Game(g7);
  // The frames are the other way round here: 1 is untouched and 2 is ticked. 15 - 5 and 12 - 2
  // leave ten and expect 2.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2, 1}})}, Single(),
                {"Four cards: 15 - 5, 16 - 2, 12 - 2, 17 - 3.", "Tick the cards that leave ten."},
                Pictures("btn", {Expr({15, '-', 5}), Expr({16, '-', 2}), Expr({12, '-', 2}), Expr({17, '-', 3})})));
  // The answers follow the sums, 13, 11, 14 and 12, which leaves cards 10 and 15 over.
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({10, 11, 12, 13, 14, 15}), ._ans = Labels({13, 11, 14, 12})})},
                  Single(),
                  {"Four sums: 16 - 3, 14 - 3, 18 - 4, 15 - 3; cards 10 to 15.", "Put the answer on each sum."},
                  Pictures("area", {Expr({16, '-', 3}), Expr({14, '-', 3}), Expr({18, '-', 4}), Expr({15, '-', 3})})));
  return l.Done();
}

}  // namespace catalogue
