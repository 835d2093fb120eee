/*
 * Assembles the data for a lesson on comparing lengths and heights, from scene to closing screen,
 * through one LessonBuilder. In the two ordering screens the cards and the slots are both listed
 * from shortest to tallest, so the answer is simply card n in slot n. The function keeps no state
 * between calls and returns the spec by value.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson26() {
  LessonBuilder l(26, "Longer, shorter, taller", "compare and order lengths");
  l.Scene(SharedClass(PlainScene({"A garden with tall sunflowers, short daisies and long snakes.", "Look and listen."}),
                      1));
  l.Explore(ExploreOwn("two linked animations",
                       {"Two pencils lined up at one end, and a growing flower.", "Press the buttons."},
                       {Words("button: pencils"), Words("button: flower"), Words("pencils sliding to the line"),
                        Words("flower growing")}));
  // The number 6 appears three times, as btnCount, as the length of _limits and as the number of
  // sticks; the three have to agree.
  l.Building(BuildingScreen(
      {"A tray of six sticks of different lengths.", "Make a staircase."},
      Tanmi3({.btnCount = 6, ._limits = Repeat(1, 6), ._scales = {5, 3}, .rotateTri = 90, ._isSetTop = false}),
      Repeat(One("stick"), 6)));
  // _ans gives one frame for each ribbon: 1 is the frame they start on and 2 the one a click jumps
  // to, so {1, 2, 1} wants just the second, the long ribbon, ticked.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {1, 2, 1}})}, Single(),
                {"Three ribbons of different lengths.", "Tick the longest ribbon."},
                Pictures("btn", {Words("short ribbon"), Words("long ribbon"), Words("middle ribbon")})));
  // _btnCount is given since there are more toys than boxes. Toy 0, the mouse, belongs in box 0,
  // the short one, and toy 1, the giraffe, in box 1; the cat and the dog, 2 and 3, are in no
  // answer.
  l.Game(Screen("slot filling, extra pieces", {DragFill({._ans = {0, 1}, ._btnCount = 4})}, Single(),
                {"A short box and a tall box; four toys.",
                 "Put the tall giraffe in the tall box and the mouse in the short box."},
                Concat<ItemSpec>({Pictures("btn", {One("mouse"), One("giraffe"), One("cat"), One("dog")}),
                                  Pictures("area", {Labelled(One("box"), "short"), Labelled(One("box"), "tall")})})));
  l.Game(Screen(
      "slot filling", {DragFill({._ans = Range(0, 4)})}, Single(),
      {"Five towers and five steps from shortest to tallest.", "Put the towers in order."},
      Concat<ItemSpec>(
          {Pictures("btn", {Holding("tower", Dots(1)), Holding("tower", Dots(2)), Holding("tower", Dots(3)),
                            Holding("tower", Dots(4)), Holding("tower", Dots(5))}),
           Pictures("area", {Words("step 1"), Words("step 2"), Words("step 3"), Words("step 4"), Words("step 5")})})));
  l.Game(DrawingGame({"A drawing board with one line.", "Draw a longer line."}));
  l.Baobao(Screen(
      "slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
      {"Four children of different heights and four marks on a wall.", "Stand each child at their mark."},
      Concat<ItemSpec>(
          {Pictures("btn", {Labelled(One("child"), "shortest"), Labelled(One("child"), "short"),
                            Labelled(One("child"), "tall"), Labelled(One("child"), "tallest")}),
           Pictures("area", {Words("lowest mark"), Words("low mark"), Words("high mark"), Words("highest mark")})})));
  return l.Done();
}

}  // namespace catalogue
