/*
 * Builds the lesson on making pictures from flat shapes and returns it as one LessonSpec. The
 * LessonBuilder takes the screens one call at a time, from the scene to the closing Baobao screen,
 * and Done() hands back the result. The four games are free boards with a target layout, while the
 * tray and the last screen leave the picture to the child.
 */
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
  // The tray size is given in three forms that have to agree: btnCount is 53, _limits holds 53
  // ones, and the pictures add up to 10 + 13 + 16 + 14 = 53.
  l.Building(BuildingScreen(
      {"A tray of 53 shape pieces.", "Build anything you like."},
      Tanmi3({.btnCount = 53, ._limits = Repeat(1, 53), ._scales = {5, 1.5}, .rotateTri = 45, ._isSetTop = true}),
      Concat<Picture>({Repeat(ShapeOf("circle"), 10), Repeat(ShapeOf("square"), 13), Repeat(ShapeOf("triangle"), 16),
                       Repeat(ShapeOf("rectangle"), 14)})));
  // A layout row holds the index into the piece list, then x, y and the turn in degrees. y grows
  // downwards: the hull, square 1, sits at 0.379 and both sails have negative values.
  l.Game(FreeBoard({"A triangle, a square and a long triangle; the outline of a boat.", "Make a boat."},
                   {Labelled(ShapeOf("triangle"), "big"), ShapeOf("square"), Labelled(ShapeOf("triangle"), "small")},
                   // Two sails on one mast, the big one in front, over the hull.
                   {{0, 0.219, -0.357, 90}, {1, -0.107, 0.379, 0}, {2, -0.331, -0.237, 270}}));
  l.Game(FreeBoard({"Three triangles; the outline of a fish.", "Make a fish."},
                   {ShapeOf("triangle"), ShapeOf("triangle"), Labelled(ShapeOf("triangle"), "small")},
                   // A body of two triangles back to back, the tail at its point.
                   {{0, -0.547, 0, 270}, {1, 0.103, 0, 90}, {2, 0.684, 0, 270}}));
  l.Game(FreeBoard({"Two squares and a triangle; the outline of a house.", "Make a house."},
                   {ShapeOf("square"), ShapeOf("square"), ShapeOf("triangle")},
                   // Two floors under the roof.
                   {{0, 0, 0.686, 0}, {1, 0, -0.018, 0}, {2, 0, -0.686, 0}}));
  // The two triangles are alike and differ only in place and turn: piece 1 at y -0.817 is the
  // upright nose, piece 2 at 0.817 is turned by 180 to point down.
  l.Game(FreeBoard({"A rectangle and two triangles; the outline of a rocket.", "Make a rocket."},
                   {ShapeOf("rectangle"), ShapeOf("triangle"), ShapeOf("triangle")},
                   // Standing up: the nose on top, the flame underneath.
                   {{0, 0, 0, 90}, {1, 0, -0.817, 0}, {2, 0, 0.817, 180}}));
  l.Baobao(Screen("free board", {FreeNoCopy({.btnCount = 3, .rotateTri = 90})}, Unwired(),
                  {"Three shapes and an empty mat.", "Make your own picture."},
                  Pictures("btn", {Words("semicircle"), ShapeOf("square"), ShapeOf("triangle")}),
                  {Item("btnRotate", Words("rotate button"))}));
  return l.Done();
}

}  // namespace catalogue
