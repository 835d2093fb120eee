/*
 * Describes a lesson on recognising circles, squares, triangles and rectangles by moving,
 * matching, colouring and linking them. Lesson17 gives each screen to a local LessonBuilder and
 * returns the result of Done(). There is no arithmetic here: answers are positions of pieces in a
 * picture list or of colours in a palette, so the order of those lists carries the meaning.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson17() {
  LessonBuilder l(17, "Flat shapes", "circle, square, triangle, rectangle: find, sort, colour");
  l.Scene(FourAnimationsScene(
      {"A town made of shapes: round wheels, square windows, triangle roofs.", "Press the buttons and watch."},
      {Words("button: circles"), Words("button: squares"), Words("button: triangles"), Words("button: rectangles")}));
  // Moving and turning have no right result, so no answer list is given. The rotate button is an
  // item of its own beside the three shapes and is not part of btnCount.
  l.Explore(Screen("free placement", {FreeNoCopy({.btnCount = 3, .rotateTri = 90})}, Unwired(),
                   {"A triangle, a square and a rectangle to move and turn.", "Move the shapes and turn them."},
                   Pictures("btn", {ShapeOf("triangle"), ShapeOf("square"), ShapeOf("rectangle")}),
                   {Item("btnRotate", Words("rotate button"))}));
  // Four full sets of four shapes and a last group of three make 19, to match btnCount and the
  // limits. The last group has no circle or rectangle, so the tray holds 4 circles, 5 squares, 6
  // triangles and 4 rectangles.
  l.Building(BuildingScreen(
      {"A tray of nineteen flat shapes.", "Make a picture from shapes."},
      Tanmi3({.btnCount = 19, ._limits = Repeat(1, 19), ._scales = {5, 2}, .rotateTri = 45, ._isSetTop = false}),
      Concat<Picture>(
          {Shapes({"circle", "square", "triangle", "rectangle"}), Shapes({"circle", "square", "triangle", "rectangle"}),
           Shapes({"circle", "square", "triangle", "rectangle"}), Shapes({"circle", "square", "triangle", "rectangle"}),
           Shapes({"square", "triangle", "triangle"})})));
  // Shapes and outlines are listed in the same order, so piece 0 belongs in area 0 and so on up to
  // 3.
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"Four shapes and four outlines.", "Put each shape in its outline."},
                Concat<ItemSpec>(
                    {Pictures("btn", {ShapeOf("circle"), ShapeOf("square"), ShapeOf("triangle"), ShapeOf("rectangle")}),
                     Pictures("area", {ShapeOf("circle", "outline"), ShapeOf("square", "outline"),
                                       ShapeOf("triangle", "outline"), ShapeOf("rectangle", "outline")})})));
  // The answers are positions in kPrimary, one for each picture: 0 for the red circles, 1 for the
  // yellow square, 2 for the blue triangles, 3 for the green rectangles. The star at index 2 has
  // -2, which is no position in the palette, because it is to stay white. Moving a picture means
  // moving its answer too.
  l.Game(Screen(
      "colouring",
      {Color2({._btnName = "btnA", .btnCount = 10, ._colors = kPrimary, ._ans = Ints{1, 3, -2, 3, 2, 2, 0, 3, 2, 0}})},
      Single(),
      {"Ten shapes: circles, squares, triangles, rectangles and a star.",
       "Circles red, squares yellow, triangles blue, rectangles green; leave the star white."},
      Pictures("btnA", {ShapeOf("square"), ShapeOf("rectangle"), One("star"), ShapeOf("rectangle"), ShapeOf("triangle"),
                        ShapeOf("triangle"), ShapeOf("circle"), ShapeOf("rectangle"), ShapeOf("triangle"),
                        ShapeOf("circle")})));
  // The colouring check, Call(1), comes before the slot check, Call(0), in the order the task
  // gives the steps. Two of the five pieces fit, the roof at 0 and the door at 1, so _btnCount has
  // to be given separately from the two answers. The windows expect palette entries 0, 0, 2, 2:
  // red for round, blue for square.
  l.Game(Screen("slots and colouring",
                {DragFill({._ans = {0, 1}, ._btnCount = 5}),
                 Color2({._btnName = "btnA", .btnCount = 4, ._colors = kPrimary, ._ans = Ints{0, 0, 2, 2}})},
                AllOf({Call(1), Call(0)}),
                {"A house with a missing roof and a missing door; five pieces; four windows to colour.",
                 "Colour the round windows red and the square ones blue, then mend the house."},
                Concat<ItemSpec>({Pictures("btn", {Words("triangle roof"), Words("rectangle door"), ShapeOf("circle"),
                                                   ShapeOf("square"), One("star")}),
                                  Pictures("area", {Words("roof gap"), Words("door gap")}),
                                  Pictures("btnA", {Words("round window"), Words("round window"),
                                                    Words("square window"), Words("square window")})})));
  // A thing and its shape must stay next to each other in this list, since the pairs are formed
  // from neighbours: clock with circle, window with square, cheese with triangle.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(6)})}, Single(),
                {"A clock, a window and a slice of cheese, and their shapes.", "Join each thing to its shape."},
                Pictures("btn", {One("clock"), ShapeOf("circle"), Words("window"), ShapeOf("square"),
                                 Words("cheese slice"), ShapeOf("triangle")})));
  // Nine pieces and nine holes are listed in the same shape order, so the answers are 0 to 8.
  // Several shapes repeat, with four circles and three rectangles, and each copy still has its own
  // index. A changed hole needs the same change at the same place among the pieces.
  l.Baobao(Screen("slot filling", {DragFill({._ans = Range(0, 8)})}, Single(),
                  {"A robot made of nine shape holes and nine shape pieces.", "Build the robot."},
                  Concat<ItemSpec>({Pictures("btn", {ShapeOf("square"), ShapeOf("circle"), ShapeOf("circle"),
                                                     ShapeOf("triangle"), ShapeOf("rectangle"), ShapeOf("rectangle"),
                                                     ShapeOf("rectangle"), ShapeOf("circle"), ShapeOf("circle")}),
                                    Pictures("area", {ShapeOf("square", "outline"), ShapeOf("circle", "outline"),
                                                      ShapeOf("circle", "outline"), ShapeOf("triangle", "outline"),
                                                      ShapeOf("rectangle", "outline"), ShapeOf("rectangle", "outline"),
                                                      ShapeOf("rectangle", "outline"), ShapeOf("circle", "outline"),
                                                      ShapeOf("circle", "outline")})})));
  return l.Done();
}

}  // namespace catalogue
