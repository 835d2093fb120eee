/*
 * Builds the lesson on continuing patterns with colours, shapes and stamps. Colouring tasks pair a
 * list of colours with an answer list that has indexes into it, or negative marks where no
 * particular colour is asked for. The explore screen has a function of its own, because Lesson21
 * uses the same screen, and Lesson20 passes its result to the builder like the other screens.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// A piece in the pattern colours.
Pics Colours(const Picture& piece) { return Coloured(piece, {"red", "yellow", "blue"}); }

}  // namespace

// _ans gives each flower an index into the four _colors, so its eleven entries follow the picture
// list. Flowers of one kind share a colour: tulips 0 and 3 have index 1, the daisies have 2, the
// rose has 3 and poppies 5 and 10 have 0. A change here also shows in Lesson21.
ScreenSpec Lesson20Explore() {
  return Screen(
      "colour filling, judged",
      {Color2({._btnName = "btnA",
               .btnCount = 11,
               ._colors = {0xD84D3A, 268416285, 0xFA7291, 0x92EA57},
               ._ans = Ints{1, 2, 3, 1, 2, 0, 2, 2, 2, 2, 0}})},
      Single(),
      {"A flower bed of eleven flowers; a pattern card shows their colours.", "Colour the flowers like the card."},
      Pictures("btnA", {One("tulip"), One("daisy"), One("rose"), One("tulip"), One("daisy"), One("poppy"), One("daisy"),
                        One("daisy"), One("daisy"), One("daisy"), One("poppy")}));
}

LessonSpec Lesson20() {
  LessonBuilder l(20, "Patterns", "continue colour and shape patterns");
  l.Scene(SharedClass(PlainScene({"A market with striped awnings and bead necklaces.", "Look and listen."}), 1));
  l.Explore(Lesson20Explore());
  // Colours() gives three pictures for each piece, so its twelve calls make 36, and four beads, a
  // star and a button bring the tray to 42. _limits follows the same order: 36 ones, a 6 for each
  // bead colour, then 20 for the star and 20 for the button. Adding one more Colours() call means
  // three more ones and a btnCount of 45.
  l.Building(BuildingScreen({"A tray of beads, tiles and shapes in many colours.", "Make a pattern."},
                            Tanmi3({.btnCount = 42,
                                    ._limits = Concat<int>({Repeat(1, 36), {6, 6, 6, 6, 20, 20}}),
                                    ._scales = {5, 1.5},
                                    .rotateTri = 15,
                                    ._isSetTop = false}),
                            Concat<Picture>({Colours(ShapeOf("circle")),
                                             Colours(ShapeOf("square")),
                                             Colours(ShapeOf("triangle")),
                                             Colours(ShapeOf("rectangle")),
                                             Colours(ShapeOf("circle")),
                                             Colours(ShapeOf("square")),
                                             Colours(ShapeOf("triangle")),
                                             Colours(ShapeOf("rectangle")),
                                             Colours(ShapeOf("circle")),
                                             Colours(ShapeOf("square")),
                                             Colours(ShapeOf("triangle")),
                                             Colours(ShapeOf("rectangle")),
                                             Coloured(One("bead"), {"red", "yellow", "blue", "green"}),
                                             {One("star"), One("button")}})));
  // The marks stand in the order of the parts: 24 times -1 for the beads, which may take a colour
  // of the child's choice, then 11 times -2 for the gaps, which stay plain. Together they make the
  // btnCount of 35.
  l.Game(Screen(
      "colouring",
      {Color2({._btnName = "btnA",
               .btnCount = 35,
               ._colors = {0x12A57E, 0xC1C8EF, 0x00CDFC, 0xCDFF9B, 0xFFFF00, 0xFF81FF},
               ._ans = Concat<int>({Repeat(-1, 24), Repeat(-2, 11)})})},
      Single(),
      {"A necklace of 24 beads and 11 gaps between the shells.", "Colour every bead in a pattern; leave the gaps."}));
  // Two parts share the screen and keep apart by name: the six tiles are "btnA", the twelve loose
  // pieces "btn". The answers 0 and 3 are indexes into kPrimary and stand for the red and green of
  // the task text.
  l.Game(Screen(
      "colouring and free placement",
      {Color2({._btnName = "btnA", .btnCount = 6, ._colors = kPrimary, ._ans = Ints{0, 3, 0, 3, 0, 3}}),
       FreeNoCopy({.btnCount = 12, .rotateTri = -1})},
      Unwired(),
      {"Six tiles in a row and twelve shape pieces to play with.", "Colour the tiles red, green, red, green ..."},
      Pictures("btn", {ShapeOf("circle"), ShapeOf("square"), ShapeOf("triangle"), ShapeOf("circle"), ShapeOf("square"),
                       ShapeOf("triangle"), ShapeOf("circle"), ShapeOf("square"), ShapeOf("triangle"),
                       ShapeOf("circle"), ShapeOf("square"), ShapeOf("triangle")})));
  l.Game(Screen("colouring, free",
                {Color2({._btnName = "btnA",
                         .btnCount = 27,
                         ._colors = {0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0x00FFFF},
                         ._ans = Ints{0, 1, 0, 1}})},
                Unwired(), {"A big quilt of 27 patches.", "Colour the quilt with your own pattern."}));
  l.Game(DrawingGame({"A drawing board with a row: circle, square, circle, square ...", "Draw what comes next."}, -1));
  // One entry for each of the nine flowers. The values 2 and 3 stand for the two stamp colours, so
  // they are not indexes counted from 0 as in the Color2 screens.
  l.Baobao(Screen(
      "stamp printing", {Jump({._btnCount = 9, ._colorCount = 2, ._ans = {3, 3, 2, 2, 3, 2, 2, 2, 3}})}, Single(),
      {"Nine flowers to stamp with red or blue; a card shows the pattern.", "Stamp the flowers like the card."},
      Pictures("btn", Repeat(One("flower"), 9))));
  return l.Done();
}

}  // namespace catalogue
