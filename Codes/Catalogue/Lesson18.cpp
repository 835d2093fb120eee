#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson18() {
  LessonBuilder l(18, "Building with shapes", "puzzles and free building from shape pieces");
  l.Scene(FreeArrangementScene({"A play mat with 21 shape pieces.", "Move and turn the pieces."},
                               Concat<Picture>({Repeat(ShapeOf("circle"), 5), Repeat(ShapeOf("square"), 5),
                                                Repeat(ShapeOf("triangle"), 6), Repeat(ShapeOf("rectangle"), 5)})));
  l.Explore(ExploreOwn("labelled segments",
                       {"An animation that builds a house from shapes in steps.", "Press the buttons."},
                       {Words("button: start"), Words("button: walls"), Words("button: roof"), Words("button: door"),
                        Words("house being built")}));
  l.Building(BuildingScreen(
      {"A tray of 53 shape pieces.", "Build anything you like."},
      Tanmi3({.btnCount = 53, ._limits = Repeat(1, 53), ._scales = {5, 1.5}, .rotateTri = 45, ._isSetTop = true}),
      Concat<Picture>({Repeat(ShapeOf("circle"), 10), Repeat(ShapeOf("square"), 13), Repeat(ShapeOf("triangle"), 16),
                       Repeat(ShapeOf("rectangle"), 14)})));
  l.Game(FreeBoard({"A triangle, a square and a long triangle; the outline of a boat.", "Make a boat."},
                   {Labelled(ShapeOf("triangle"), "big"), ShapeOf("square"), Labelled(ShapeOf("triangle"), "small")}));
  l.Game(FreeBoard({"Three triangles; the outline of a fish.", "Make a fish."},
                   {ShapeOf("triangle"), ShapeOf("triangle"), Labelled(ShapeOf("triangle"), "small")}));
  l.Game(FreeBoard({"Two squares and a triangle; the outline of a house.", "Make a house."},
                   {ShapeOf("square"), ShapeOf("square"), ShapeOf("triangle")}));
  l.Game(FreeBoard({"A rectangle and two triangles; the outline of a rocket.", "Make a rocket."},
                   {ShapeOf("rectangle"), ShapeOf("triangle"), ShapeOf("triangle")}));
  l.Baobao(Screen("free board", {FreeNoCopy({.btnCount = 3, .rotateTri = 90})}, Unwired(),
                  {"Three shapes and an empty mat.", "Make your own picture."},
                  Pictures("btn", {Words("semicircle"), ShapeOf("square"), ShapeOf("triangle")}),
                  {Item("btnRotate", Words("rotate button"))}));
  return l.Done();
}

}  // namespace catalogue
