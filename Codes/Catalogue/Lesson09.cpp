/*
 * Builds lesson 9, where a sum such as 9 + 4 is worked out by filling a ten first. Lesson09 gives
 * a LessonBuilder the opening screens, seven games and a drawing board to close, and returns Done.
 * The games go from finding the part that completes ten to writing a sum as ten and some more. The
 * drawing game and the closing board are given no answer key; the other games hold one in the
 * order of their places.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson09() {
  LessonBuilder l(9, "Make ten to add", "9 + 4: fill the ten frame first");
  l.Scene(
      SharedClass(PlainScene({"Egg boxes that hold ten eggs; some boxes are nearly full.", "Look and listen."}), 1));
  // The five buttons are the stages of 9 + 4: nine, nine and one, ten, ten and three, thirteen.
  // The 4 is split into 1 and 3, and the order of the pictures carries that step.
  l.Explore(ExploreOwn(
      "frame selector", {"A ten frame and five buttons that fill it in steps.", "Press the buttons."},
      {Labelled(Dots(9, Arrangement::TenFrame), "button:"), Labelled(TwoGroups(Dots(9), Dots(1)), "button:"),
       Labelled(Dots(10, Arrangement::TenFrame), "button:"), Labelled(TwoGroups(Dots(10), Dots(3)), "button:"),
       Labelled(Dots(13, Arrangement::TenFrame), "button:"), Words("ten frame with counters")}));
  // Two counters with limit 20 and seven other pictures with limit 1 make the 9 in btnCount. The
  // seven ones cover the frames, boxes, ten tile and signs.
  l.Building(BuildingScreen(
      {"A tray of ten frames and counters.", "Fill ten frames."},
      Tanmi3({.btnCount = 9,
              ._limits = Concat<int>({{20, 20}, Repeat(1, 7)}),
              ._scales = {5, 2},
              .rotateTri = 15,
              ._isSetTop = false}),
      {InColour(One("counter"), "red"), InColour(One("counter"), "yellow"), Words("ten frame"), Words("ten frame"),
       Labelled(One("box"), "egg"), Labelled(One("box"), "egg"), Numeral(10, "tile"), SignOf('+'), SignOf('=')}));
  l.Game(DrawingGame({"A ten frame with 9 dots and 4 more dots beside it.", "Draw to make ten."}));
  // Card and frame at the same position add up to ten: 1 with 9, 2 with 8, 3 with 7, 4 with 6.
  // Reordering either list alone would break the Range(0, 3) key.
  l.Game(Screen(
      "slot filling", {DragFill({._ans = Range(0, 3)})}, Single(),
      {"Four ten frames with 9, 8, 7 and 6 dots; four cards with 1, 2, 3 and 4 dots.",
       "Give each frame the card that makes ten."},
      Concat<ItemSpec>({Pictures("btn", {Many(1, "dot"), Many(2, "dot"), Many(3, "dot"), Many(4, "dot")}),
                        Pictures("area", {Labelled(DotCard(9), "frame with"), Labelled(DotCard(8), "frame with"),
                                          Labelled(DotCard(7), "frame with"), Labelled(DotCard(6), "frame with")})})));
  // All four places want 10, so there are four 10 cards; the other six cards, from 5 to 9, fit
  // nowhere.
  l.Game(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = Labels({5, 6, 7, 8, 9, 9, 10, 10, 10, 10}), ._ans = Labels({10, 10, 10, 10})})},
             Single(), {"Four full ten frames and ten number cards.", "Put the right number under each full frame."},
             Pictures("area", {Labelled(DotCard(10), "frame with"), Labelled(DotCard(10), "frame with"),
                               Labelled(DotCard(10), "frame with"), Labelled(DotCard(10), "frame with")})));
  // Only the first two sentences have exchange pairs. Places 6 and 7 have none, so the third stays
  // as 10 + 3 = 13, with the full box first as in its pictures.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 20), ._limits = Repeat(9, 20), ._ans = {9, 4, 13, 8, 5, 13, 10, 3, 13}},
                  AnyOf(0, "Check", Exchanges({9, 4, 13, 8, 5, 13, 10, 3, 13}, {{{0, 1}}, {{3, 4}}})),
                  {"9 and 4 eggs, 8 and 5 eggs, and a full box of ten and 3 more.", "Write three sentences."},
                  {Many(9, "egg"), Many(4, "egg"), Words("all"), Many(8, "egg"), Many(5, "egg"), Words("all"),
                   Holding("box", Ten("egg")), Many(3, "egg"), Words("all")}));
  // The numbers start at 0 because the last frame is already full and needs 0 more. That makes
  // eleven numbers, from 0 to 10, and so eleven limits, though there are only ten places.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(0, 10), ._limits = Repeat(10, 11), ._ans = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
                  Single(), {"Ten ten frames with 1 to 10 counters.", "How many more make ten?"},
                  {Expr({Many(1, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(2, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(3, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(4, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(5, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(6, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(7, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(8, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(9, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10}),
                   Expr({Many(10, "counter", Arrangement::TenFrame), '+', Blank(), '=', 10})}));
  // The key holds what each sum lacks: 9 needs 1, 7 needs 3, 4 needs 6 and 8 needs 2. Cards 4 and
  // 5 are left over.
  l.Game(Screen(
      "numbered slot filling", {DragFillNum({.btnNums = Labels({1, 2, 3, 4, 5, 6}), ._ans = Labels({1, 3, 6, 2})})},
      Single(), {"9 + _ = 10, 7 + _ = 10, 4 + _ = 10, 8 + _ = 10; cards 1 to 6.", "Make ten each time."},
      Pictures("area",
               {Expr({9, '+', Blank()}), Expr({7, '+', Blank()}), Expr({4, '+', Blank()}), Expr({8, '+', Blank()})})));
  // Each sentence takes four places, the two parts, then ten and the rest: 9 + 4 = 10 + 3, and at
  // the end 9 + 7 = 10 + 6. Four sentences fill 16 places, and 10 is used in each of them.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 10),
                   ._limits = Repeat(16, 10),
                   ._ans = {9, 4, 10, 3, 8, 5, 10, 3, 7, 6, 10, 3, 9, 7, 10, 6}},
                  Single(),
                  {"Four sums shown with ten frames: 9 + 4, 8 + 5, 7 + 6, 9 + 7, each = 10 + _.",
                   "Write each sum as ten and some more."},
                  {Numeral(9), Numeral(4), Numeral(10), Numeral(3), Numeral(8), Numeral(5), Numeral(10), Numeral(3),
                   Numeral(7), Numeral(6), Numeral(10), Numeral(3), Numeral(9), Numeral(7), Numeral(10), Numeral(6)}));
  l.Baobao(Screen("drawing board", {Board()}, Unwired(),
                  {"A drawing board with two empty ten frames.", "Draw 14 dots the ten-frame way."}));
  return l.Done();
}

}  // namespace catalogue
