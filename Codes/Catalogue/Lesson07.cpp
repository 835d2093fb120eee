/*
 * Builds lesson 7, where ten is joined to a number in either order, and keeps its closing screen
 * in a function of its own. Lesson07 passes its screens to a LessonBuilder and calls
 * Lesson07Baobao just before Done. That closing screen is also used by lesson 8, so a change to it
 * shows in both lessons. In the games the key follows the order of the pictures, not the order of
 * the cards.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

// Each label in _ans belongs to the sum at the same position: 10 + 6 takes 16, 10 + 2 takes 12, 10
// + 8 takes 18 and 10 + 4 takes 14. Six cards for four places leave 11 and 17 over as wrong
// choices.
ScreenSpec Lesson07Baobao() {
  return Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({11, 12, 14, 16, 17, 18}), ._ans = Labels({16, 12, 18, 14})})},
                Single(),
                {"Four sums: 10 + 6, 10 + 2, 10 + 8, 10 + 4; six answer cards.", "Put the answer on each sum."},
                Pictures("area", {Expr({10, '+', 6}), Expr({10, '+', 2}), Expr({10, '+', 8}), Expr({10, '+', 4})}));
}

LessonSpec Lesson07() {
  LessonBuilder l(7, "Adding ten and a number", "10 + 6 and 6 + 10");
  l.Scene(
      SharedClass(PlainScene({"A bakery with trays of ten buns and a few buns beside them.", "Look and listen."}), 1));
  // An empty _ans goes with Unwired() because this is free play with no sentence to match.
  l.Explore(Screen(
      "copy filling of number tiles, free",
      {NumCopy({.btnNums = Range(1, 11), ._limits = Concat<int>({Repeat(2, 5), {4}, Repeat(2, 5)}), ._ans = {}})},
      Unwired(), {"Number tiles 1 to 11 and an empty table.", "Make adding sentences with ten."}));
  // 2 bun pictures + 20 tiles + 6 others make the 28 in btnCount. The limits are grouped in the
  // same way, so the 20s fall on the buns and the 1s on the number tiles.
  l.Building(
      BuildingScreen({"A tray of bun trays of ten, single buns and numbers.", "Make ten and some more."},
                     Tanmi3({.btnCount = 28,
                             ._limits = Concat<int>({{20, 20}, Repeat(1, 20), {5, 5, 5, 5, 6, 6}}),
                             ._scales = {5, 2},
                             .rotateTri = -1,
                             ._isSetTop = false}),
                     Concat<Picture>({{Ten("bun"), One("bun")},
                                      Tiles(1, 20),
                                      {SignOf('+'), SignOf('='), One("cake"), One("sweet"), One("box"), One("cup")}})));
  // Only places 0 and 1 may change over, which lets 6 + 10 = 16 stand beside 10 + 6 = 16.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {10, 6, 16}},
                  AnyOf(0, "Check", Exchanges({10, 6, 16}, {{{0, 1}}})),
                  {"A tray of 10 buns and 6 buns; the sentence _ + _ = _.", "Write the sentence."},
                  {Ten("bun"), Many(6, "bun"), Words("all the buns")}));
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({13, 15, 17, 19, 14}), ._ans = Labels({15, 13, 19, 17})})}, Single(),
                {"Four sums: 10 + 5, 10 + 3, 9 + 10, 7 + 10; five answer cards.", "Put the answer on each sum."},
                Pictures("area", {Expr({10, '+', 5}), Expr({10, '+', 3}), Expr({9, '+', 10}), Expr({7, '+', 10})})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 16), ._limits = Repeat(6, 16), ._ans = {16, 16}}, Single(),
                  {"10 + 6 = _ and 6 + 10 = _.", "Write both answers."}, {Expr({10, '+', 6}), Expr({6, '+', 10})}));
  // Two blanks need a ten, so the cards hold 10 twice. Following the pictures, 14 = _ + 4 takes
  // 10, 14 = 10 + _ takes 4, 18 = _ + 8 takes 10 and 18 = 10 + _ takes 8; the cards 2 and 9 are
  // left over.
  l.Game(Screen(
      "numbered slot filling", {DragFillNum({.btnNums = Labels({10, 10, 2, 4, 8, 9}), ._ans = Labels({10, 4, 10, 8})})},
      Single(),
      {"14 = _ + 4 and 18 = 10 + _, 18 = _ + 8, 14 = 10 + _; cards 10, 10, 2, 4, 8, 9.", "Fill in the missing parts."},
      Pictures("area", {Expr({14, '=', Blank(), '+', 4}), Expr({14, '=', 10, '+', Blank()}),
                        Expr({18, '=', Blank(), '+', 8}), Expr({18, '=', 10, '+', Blank()})})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(13, 20), ._limits = Repeat(15, 8), ._ans = {18, 15, 19, 20}},
                  Single(), {"10 + 8, 5 + 10, 10 + 9, 10 + 10", "Write the answers."},
                  {Expr({10, '+', 8}), Expr({5, '+', 10}), Expr({10, '+', 9}), Expr({10, '+', 10})}));
  // Concat flattens the five triples into fifteen places, each triple being ten, the extra
  // counters and the sum. The pictures repeat that pattern of three, and 10 is needed five times,
  // well inside its limit of 15.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 15),
                   ._limits = Repeat(15, 15),
                   ._ans = Concat<int>({{10, 1, 11}, {10, 2, 12}, {10, 3, 13}, {10, 4, 14}, {10, 5, 15}})},
                  Single(),
                  {"Five ten frames, each full, with 1 to 5 more counters; five sentences.", "Write five sentences."},
                  {Many(10, "counter", Arrangement::TenFrame), Many(1, "counter"), Numeral(11),
                   Many(10, "counter", Arrangement::TenFrame), Many(2, "counter"), Numeral(12),
                   Many(10, "counter", Arrangement::TenFrame), Many(3, "counter"), Numeral(13),
                   Many(10, "counter", Arrangement::TenFrame), Many(4, "counter"), Numeral(14),
                   Many(10, "counter", Arrangement::TenFrame), Many(5, "counter"), Numeral(15)}));
  l.Baobao(Lesson07Baobao());
  return l.Done();
}

}  // namespace catalogue
