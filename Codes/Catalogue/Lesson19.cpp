#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson19() {
  LessonBuilder l(19, "Solid shapes", "cube, ball, cylinder and box around us");
  l.Objectives("We will find cubes, balls, cylinders and boxes around us.");
  l.Scene(SharedClass(PlainScene({"A toy room with balls, blocks, tins and boxes.", "Look and listen.",
                                  "Some toys roll, some toys stack. Let's look at their shapes."}),
                      1));
  l.Explore(Screen("slot filling", {DragFill({._ans = Range(0, 9)})}, Single(),
                   {"Ten things and ten shelf spots marked with their shapes.", "Put each thing on its shape.",
                    "Is it a ball, a cube, a tin or a box? Put it on the right spot."},
                   Concat<ItemSpec>({Pictures("btn", {"football", "dice", "tin of beans", "cereal box", "orange",
                                                      "ice cube", "drum", "shoe box", "marble", "gift box"}),
                                     Pictures("area", {"ball", "cube", "tin", "box", "ball", "cube", "tin", "box",
                                                       "ball", "box"})})));
  l.Building(BuildingScreen(
      {"A tray of fifteen solid blocks.", "Build a tower.", "Build a tall tower. Which blocks stack well?"},
      Tanmi3({.btnCount = 15, ._limits = Repeat(1, 15), ._scales = {5, 2.5}, .rotateTri = 45, ._isSetTop = false}),
      Texts(15, "solid block")));
  l.Game(Screen("slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
                {"A ball, a cube, a cylinder and a box, and four shadows.", "Put each shape on its shadow.",
                 "Look at the shadows. Which shape made each one?"},
                Concat<ItemSpec>({Pictures("btn", {"ball", "cube", "tin", "box"}),
                                  Pictures("area", {"circle shadow", "square shadow", "rectangle shadow with round ends",
                                                    "rectangle shadow"})})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Four things and four solid shapes.", "Join each thing to its shape.",
                 "Join each thing to the shape it looks like."},
                Pictures("btn", {"tin", "cylinder", "dice", "cube", "football", "ball", "cereal box", "box"})));
  l.Game(Screen(
      "slot filling, answer sets", {DragFill2({._ans = Range(0, 5), ._btnCount = 14})},
      Single(0, "Check2", Value({Range(7, 13), Range(0, 6), Range(0, 6), Range(0, 6), Range(7, 13), Range(7, 13)})),
      {"Fourteen things: seven that roll and seven that stack; six spots on two shelves.",
       "Fill the rolling shelf and the stacking shelf.",
       "Things that roll go on the slide. Things that stack go on the shelf."},
      Concat<ItemSpec>({Pictures("btn", {"ball", "orange", "marble", "tin", "ball", "orange", "marble", "cube", "dice",
                                         "book", "cube", "dice", "book", "cube"}),
                        Pictures("area", {"shelf", "slide", "slide", "slide", "shelf", "shelf"})})));
  l.Game(Screen("shape board", {PinBan({.btnCount = 8, .areaCount = 8, .isClose = false})},
                AnyOf(0, "Check3", {Value(Range(0, 7)), Value({0, 1, 2, 3, 6, 7, 5, 4})}),
                {"Eight solid shapes and a board of eight shadows.", "Put each shape on its shadow.",
                 "Drag each shape onto its shadow on the board."},
                Concat<ItemSpec>({Pictures("btn", {"ball", "tin", "dice", "book", "cube", "cube", "cube", "cube"}),
                                  Pictures("area", {"circle shadow", "rectangle shadow with round ends", "square shadow",
                                                    "rectangle shadow", "square shadow", "square shadow",
                                                    "square shadow", "square shadow"})})));
  l.Baobao(Screen("multiple linking", {LinkMulti({.answer = {{5}, {4}, {5}, {6}, {1}, {0, 2}, {3}}})}, Single(),
                  {"Four things and three shapes: a ball and an orange go to the sphere.",
                   "Join each thing to its shape.", "Join each thing to its shape. One shape has two friends!"},
                  Pictures("btn", {"ball", "tin", "orange", "dice", "cylinder", "sphere", "cube"})));
  return l.Done();
}

}  // namespace catalogue
