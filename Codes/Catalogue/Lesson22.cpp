/*
 * Builds the lesson on words of place such as left, above and between. In the slot games the area
 * list names the places and the answers say which piece belongs there, so the order of the areas
 * carries the meaning of the task. Some places are meant to stay empty or free, and the answer
 * tables show this with empty sets or -1. Free screens for moving toys and furnishing a room come
 * before the judged ones.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson22() {
  LessonBuilder l(22, "Position", "left, right, above, below, between");
  l.Scene(SharedClass(
      PlainScene({"A toy shelf: a bear on top, a car below, a ball between two dolls.", "Look and listen."}), 1));
  // The turn button is an extra item next to the toys and is not counted in btnCount, which covers
  // the eight toys.
  l.Explore(Screen("free placement", {FreeNoCopy({.btnCount = 8, .rotateTri = 90})}, Unwired(),
                   {"A room with eight toys to move.", "Move the toys where you like."},
                   Pictures("btn", {One("teddy"), One("ball"), One("car"), One("doll"), One("kite"), One("drum"),
                                    One("boat"), One("book")}),
                   {Item("btnRotate", Words("rotate button"))}));
  l.Building(BuildingScreen(
      {"A tray of furniture and toys.", "Make a room."},
      Tanmi3({.btnCount = 8, ._limits = Repeat(1, 8), ._scales = {5, 2}, .rotateTri = 45, ._isSetTop = false}),
      Pics{Words("bed"), Words("table"), Words("chair"), Words("shelf"), One("ball"), One("teddy"), One("doll"),
           One("clock")}));
  // One set for each place, from left to right. The ball, piece 0, is in the first set alone and
  // the others are empty, so it counts as right on the left of the box and nowhere else.
  l.Game(Screen("one slot", {DragFill2({.btnName = "Btn", .areaName = "Area", ._ans = {0, 0, 0}, ._btnCount = 1})},
                Single(0, "Check2", Value({{0}, {}, {}})),
                {"A ball and three places: left of the box, on the box, right of the box.",
                 "Put the ball on the left of the box."},
                Concat<ItemSpec>(
                    {Pictures("Btn", {One("ball")}),
                     Pictures("Area", {Words("left of the box"), Words("on the box"), Words("right of the box")})})));
  // Each toy has a twin four positions later: teddy 0 and 4, car 1 and 5, doll 2 and 6, drum 3 and
  // 7. Either twin fits its place. The top spot has the same set as the teddy's place, {0, 4}, so
  // both teddies are needed, in either order.
  l.Game(Screen("slot filling, own rule", {DragFill2({._ans = Range(0, 4), ._btnCount = 8})},
                Own("resultCheck", {{"sets", {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 4}}}}),
                {"A shelf with four places and a top spot; eight toys in pairs of twins.",
                 "Put a toy on each place as the pictures say."},
                Concat<ItemSpec>({Pictures("btn", {One("teddy"), One("car"), One("doll"), One("drum"), One("teddy"),
                                                   One("car"), One("doll"), One("drum")}),
                                  Pictures("area", {Words("place of the teddy"), Words("place of the car"),
                                                    Words("place of the doll"), Words("place of the drum"),
                                                    Words("top spot for a teddy")})})));
  // Both parts must be right. The number answers run from the left box to the right one, with 1 in
  // the middle and 3 on the right. For the stars, 1 is red, 2 is blue and 0 is the right star,
  // which the task leaves unpainted.
  l.Game(Screen("numbers and painting",
                {DragFillNum({.btnNums = Labels({1, 3}), ._ans = {"", 1, 3}}),
                 SwitchColor({.btnCount = 3, .colorIndexs = {1, 2}, ._ans = {1, 2, 0}})},
                AllOf({Call(0), Call(1)}),
                {"Three boxes in a row; the left one stays empty. Three stars to paint.",
                 "Put 1 in the middle box and 3 on the right; paint the left star red and the middle star blue."},
                Concat<ItemSpec>({Pictures("area", {Words("left box"), Words("middle box"), Words("right box")}),
                                  Pictures("Btn", {One("star"), One("star"), One("star")})})));
  l.Game(Screen(
      "slot filling", {DragFill({._ans = Range(0, 2)})}, Single(),
      {"A bird, a cat and a dog; places above, between and below the branch.", "Bird above, cat between, dog below."},
      Concat<ItemSpec>(
          {Pictures("btn", {One("bird"), One("cat"), One("dog")}),
           Pictures("area", {Words("above the branch"), Words("between the branches"), Words("below the branch")})})));
  // The check gets its own value in place of the plain 0 to 3 in _ans. Cup 0 belongs on the left
  // and plate 1 on the right; the two free spots have -1, which is no piece index, so spoon and
  // fork have no set place.
  l.Baobao(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(0, "Check", Value({0, 1, -1, -1})),
                  {"A cup and a plate to put left and right of the bowl, and two free spots.",
                   "Cup on the left, plate on the right."},
                  Concat<ItemSpec>({Pictures("btn", {One("cup"), Words("plate"), One("spoon"), One("fork")}),
                                    Pictures("area", {Words("left of the bowl"), Words("right of the bowl"),
                                                      Words("free spot"), Words("free spot")})})));
  return l.Done();
}

}  // namespace catalogue
