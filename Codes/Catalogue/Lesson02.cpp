/*
 * Puts together the lesson on the numbers 16 to 20 with one builder: scene, explore, building
 * tray, five games and a Baobao screen. Answers and pictures are joined by their index under a
 * shared name prefix. One game runs two mechanics on the same screen, and there the prefixes also
 * have to keep their items apart.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson02() {
  LessonBuilder l(2, "Numbers 16 to 20", "count objects to 20; match numerals and dot cards; order 16 to 20");
  l.Scene(InertScene({"A birthday party with 16 balloons, 18 cupcakes and 20 candles.", "Look and listen."}));
  l.Explore(ExploreOwn("two play buttons", {"Two ten frames filling up with counters.", "Press the buttons and watch."},
                       {Words("button: make sixteen"), Words("button: make twenty"), Words("ten frames fill to 16"),
                        Words("ten frames fill to 20")}));
  // Limits and pictures line up entry by entry, 30 of each, the same as btnCount. The two counter
  // colours may be used 20 times, the twenty dot cards and five number tiles once (the 25 entries
  // of 1), and the ten frame, bead and star 5 times.
  l.Building(BuildingScreen(
      {"A tray of number tiles 16 to 20, dot cards and counters.", "Build numbers up to twenty."},
      Tanmi3({.btnCount = 30,
              ._limits = Concat<int>({{20, 20}, Repeat(1, 25), {5, 5, 5}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Coloured(One("counter"), {"red", "blue"}),
                       {DotCard(1),  DotCard(2),  DotCard(3),  DotCard(4),  DotCard(5),  DotCard(6),  DotCard(7),
                        DotCard(8),  DotCard(9),  DotCard(10), DotCard(11), DotCard(12), DotCard(13), DotCard(14),
                        DotCard(15), DotCard(16), DotCard(17), DotCard(18), DotCard(19), DotCard(20)},
                       Tiles(16, 20),
                       {Words("ten frame"), One("bead"), One("star")}})));
  // Twelve items form six pairs of neighbours: btn0 and btn1 are the numeral and the dot card for
  // 16, btn2 and btn3 those for 18. The numbers are mixed, but a numeral and its card must stay
  // together.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(12)})}, Single(),
                {"Six numerals 15 to 20 and six dot cards.", "Join each number to its dot card."},
                Pictures("btn", {Numeral(16, "numeral"), DotCard(16), Numeral(18, "numeral"), DotCard(18),
                                 Numeral(20, "numeral"), DotCard(20), Numeral(15, "numeral"), DotCard(15),
                                 Numeral(19, "numeral"), DotCard(19), Numeral(17, "numeral"), DotCard(17)})));
  l.Game(Screen(
      "multiple linking and copied numbers",
      {LinkMulti({.answer = {{1, 2, 3, 4}, {0}, {0}, {0}, {}, {}, {}, {}, {}}}),
       NumCopy({.btnName = "Btn",
                ._areaName = "Area",
                .btnNums = Range(15, 19),
                ._limits = Repeat(4, 5),
                ._ans = {15, 16, 17, 18, 19, 18, 17, 16}})},
      AllOf({Call(0), Call(1)}),
      {"The numeral 18 with eight pictures; four of them show eighteen. Below, eight boxes of shells.",
       "Join 18 to every picture of eighteen. Then count the shells in each box."},
      Concat<ItemSpec>({Pictures("btn", {Numeral(18, "numeral"), Many(18, "dot"), Labelled(DotCard(18), "frame with"),
                                         Many(18, "bead"), TwoGroups(Ten("star"), Many(8, "star")), Many(16, "dot"),
                                         Many(17, "bead"), Many(20, "dot"), Many(19, "star")}),
                        Pictures("Area", {Holding("box", Many(15, "shell")), Holding("box", Many(16, "shell")),
                                          Holding("box", Many(17, "shell")), Holding("box", Many(18, "shell")),
                                          Holding("box", Many(19, "shell")), Holding("box", Many(18, "shell")),
                                          Holding("box", Many(17, "shell")), Holding("box", Many(16, "shell"))})})));
  // The cards are listed out of order, while the answers fall from 20 at the top of the slide,
  // area0, to 16 at the bottom, area4.
  l.Game(Screen(
      "numbered slot filling",
      {DragFillNum({.btnNums = Labels({17, 20, 16, 19, 18}), ._ans = Labels({20, 19, 18, 17, 16})})}, Single(),
      {"Five number cards 16 to 20 and a slide with five places.", "Put the numbers on the slide from big to small."},
      Pictures("area", {Words("top of the slide"), Words("place 2"), Words("place 3"), Words("place 4"),
                        Words("bottom of the slide")})));
  // The trains are paired with their numerals in the order 17, 19, 16, 18, two neighbouring items
  // for each number, which makes the 8 given to Pairs.
  l.Game(Screen(
      "linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
      {"Four numerals 16 to 19 and four trains of cubes.", "Join each number to its train."},
      Pictures("btn", {Numeral(17, "numeral"), Holding("train", Many(17, "cube")), Numeral(19, "numeral"),
                       Holding("train", Many(19, "cube")), Numeral(16, "numeral"), Holding("train", Many(16, "cube")),
                       Numeral(18, "numeral"), Holding("train", Many(18, "cube"))})));
  // The number to draw stands only in the texts; no answer is passed along with them.
  l.Game(DrawingGame({"A drawing board and a card with the number 17.", "Draw seventeen dots."}));
  // The answers repeat the candle counts in the order of the cakes, 18, 16, 20, 17, 19. A cake
  // moved to another place needs its answer moved too.
  l.Baobao(Inert(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = Labels({16, 17, 18, 19, 20}), ._ans = Labels({18, 16, 20, 17, 19})})}, Single(),
             {"Five birthday cakes with 18, 16, 20, 17 and 19 candles, and five number cards.",
              "Put the right number on each cake."},
             Pictures("area", {Holding("cake", Many(18, "candle")), Holding("cake", Many(16, "candle")),
                               Holding("cake", Many(20, "candle")), Holding("cake", Many(17, "candle")),
                               Holding("cake", Many(19, "candle"))})),
      {"btnNext", "btnPrev"}));
  return l.Done();
}

}  // namespace catalogue
