/*
 * Builds the lesson that matches everyday things to solid shapes and to their flat shadows. Most
 * of the work is in index tables: answers refer to items by their position in the picture lists,
 * counted from 0, so moving a picture means changing the answer next to it. The screens differ in
 * how strict they are, from one fixed partner for each thing to sets and alternative orders where
 * several pieces look alike.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson19() {
  LessonBuilder l(19, "Solid shapes", "cube, ball, cylinder and box around us");
  l.Scene(SharedClass(PlainScene({"A toy room with balls, blocks, tins and boxes.", "Look and listen."}), 1));
  // Range includes both ends, so _ans holds 0 to 9 and spot i takes thing i. The two picture lists
  // must therefore stay in step: thing 6, the drum, goes with spot 6, the tin.
  l.Explore(Screen(
      "slot filling", {DragFill({._ans = Range(0, 9)})}, Single(),
      {"Ten things and ten shelf spots marked with their shapes.", "Put each thing on its shape."},
      Concat<ItemSpec>(
          {Pictures("btn", {Words("football"), One("dice"), Words("tin of beans"), Labelled(One("box"), "cereal"),
                            One("orange"), Labelled(One("cube"), "ice"), One("drum"), Labelled(One("box"), "shoe"),
                            One("marble"), Labelled(One("box"), "gift")}),
           Pictures("area", {One("ball"), One("cube"), One("tin"), One("box"), One("ball"), One("cube"), One("tin"),
                             One("box"), One("ball"), One("box")})})));
  l.Building(BuildingScreen(
      {"A tray of fifteen solid blocks.", "Build a tower."},
      Tanmi3({.btnCount = 15, ._limits = Repeat(1, 15), ._scales = {5, 2.5}, .rotateTri = 45, ._isSetTop = false}),
      Concat<Picture>({Repeat(One("cube"), 5), Repeat(One("box"), 4), Repeat(One("tin"), 3), Repeat(One("ball"), 3)})));
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"A ball, a cube, a cylinder and a box, and four shadows.", "Put each shape on its shadow."},
                Concat<ItemSpec>(
                    {Pictures("btn", {One("ball"), One("cube"), One("tin"), One("box")}),
                     Pictures("area", {ShapeOf("circle", "shadow"), ShapeOf("square", "shadow"),
                                       Words("rectangle shadow with round ends"), ShapeOf("rectangle", "shadow")})})));
  // Things and shapes alternate in one list, so each thing stands right before its partner: tin 0
  // with cylinder 1, dice 2 with cube 3. Pairs(8) covers all eight items, which makes four links.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Four things and four solid shapes.", "Join each thing to its shape."},
                Pictures("btn", {One("tin"), Words("cylinder"), One("dice"), One("cube"), Words("football"),
                                 One("ball"), Labelled(One("box"), "cereal"), One("box")})));
  // Things 0 to 6 roll and 7 to 13 stack. The value for Check2 has one set for each spot, in the
  // order of the areas: spots 1 to 3 are slides and take 0 to 6, spots 0, 4 and 5 are shelves and
  // take 7 to 13. _btnCount is given because fourteen things face six spots.
  l.Game(Screen(
      "slot filling, answer sets", {DragFill2({._ans = Range(0, 5), ._btnCount = 14})},
      Single(0, "Check2", Value({Range(7, 13), Range(0, 6), Range(0, 6), Range(0, 6), Range(7, 13), Range(7, 13)})),
      {"Fourteen things: seven that roll and seven that stack; six spots on two shelves.",
       "Fill the rolling shelf and the stacking shelf."},
      Concat<ItemSpec>({Pictures("btn", {One("ball"), One("orange"), One("marble"), One("tin"), One("ball"),
                                         One("orange"), One("marble"), One("cube"), One("dice"), One("book"),
                                         One("cube"), One("dice"), One("book"), One("cube")}),
                        Pictures("area", {Words("shelf"), Words("slide"), Words("slide"), Words("slide"),
                                          Words("shelf"), Words("shelf")})})));
  // Two orders are accepted. They agree on places 0 to 3 and differ in places 4 to 7, where the
  // pieces are four equal cubes on four equal square shadows.
  l.Game(
      Screen("shape board", {PinBan({.btnCount = 8, .areaCount = 8, .isClose = false})},
             AnyOf(0, "Check3", {Value(Range(0, 7)), Value({0, 1, 2, 3, 6, 7, 5, 4})}),
             {"Eight solid shapes and a board of eight shadows.", "Put each shape on its shadow."},
             Concat<ItemSpec>({Pictures("btn", {One("ball"), One("tin"), One("dice"), One("book"), One("cube"),
                                                One("cube"), One("cube"), One("cube")}),
                               Pictures("area", {ShapeOf("circle", "shadow"), Words("rectangle shadow with round ends"),
                                                 ShapeOf("square", "shadow"), ShapeOf("rectangle", "shadow"),
                                                 ShapeOf("square", "shadow"), ShapeOf("square", "shadow"),
                                                 ShapeOf("square", "shadow"), ShapeOf("square", "shadow")})})));
  // Row i lists the partners of item i, and each link is written from both ends: ball 0 and orange
  // 2 name sphere 5, and row 5 names {0, 2}. A changed link needs both rows changed.
  l.Baobao(
      Screen("multiple linking", {LinkMulti({.answer = {{5}, {4}, {5}, {6}, {1}, {0, 2}, {3}}})}, Single(),
             {"Four things and three shapes: a ball and an orange go to the sphere.", "Join each thing to its shape."},
             Pictures("btn", {One("ball"), One("tin"), One("orange"), One("dice"), Words("cylinder"), Words("sphere"),
                              One("cube")})));
  return l.Done();
}

}  // namespace catalogue
