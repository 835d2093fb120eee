/*
 * Describes a lesson on swapping the parts of a sum and on the subtractions that belong to the
 * same three numbers. Lesson14 passes its screens to a local LessonBuilder, takes the closing one
 * from Lesson14Baobao, and returns the result of Done(). Much of the work lies in the checks: some
 * games accept exchanged places, one accepts a second story, one compares with a table of
 * sentences, and others take a single answer. Exchange pairs are indexes into the flat answer
 * list, so inserting an answer shifts the pairs after it.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// The places of an adding sentence under its two groups of marbles.
Pics Marbles(int a, int b) { return {Many(a, "marble"), Many(b, "marble"), Words("all")}; }

}  // namespace

// Builds the closing screen as a separate function, which Lesson14 calls. Six places are filled
// from seven cards, with 4 there twice because both sentences use it. The only 7 must go to the
// place that starts the second sentence, so 3 + 7 = 10 is out of reach and the first sentence
// needs 6 and 4. From the remaining 1, 3 and 4 the second can only take 3 and 4. The two exchanges
// therefore cover the orders that are possible, and card 1 is left over.
ScreenSpec Lesson14Baobao() {
  return Screen(
      "numbered slot filling",
      {DragFillNum({.btnNums = Labels({1, 3, 4, 4, 6, 7, 10}), ._ans = Labels({6, 4, 10, 7, 3, 4})})},
      AnyOf(0, "Check", Exchanges({6, 4, 10, 7, 3, 4}, {{{0, 1}}, {{4, 5}}})),
      {"_ + _ = 10 and 7 - _ = _; cards 1, 3, 4, 4, 6, 7, 10.", "Make both sentences true."},
      Pictures("area", {Words("part"), Words("part"), Words("ten"), Words("seven"), Words("taken"), Words("left")}));
}

LessonSpec Lesson14() {
  LessonBuilder l(14, "Parts in either order", "7 + 10 = 17 and 10 + 7 = 17; 17 - 10 = 7");
  l.Scene(SharedClass(PlainScene({"Two children sharing 17 marbles: 10 red and 7 blue.", "Look and listen."}), 1));
  l.Explore(
      ExploreOwn("two states", {"A marble picture that can be read two ways.", "Press the two buttons."},
                 {Words("button: red first"), Words("button: blue first"),
                  Labelled(Expr({10, '+', 7, '=', 17}), "words:"), Labelled(Expr({7, '+', 10, '=', 17}), "words:"),
                  Words("arrow from the blue side"), Words("arrow from the red side")}));
  // Tiles start at 1 here, so they take 20 limits and not 21. With 4 pictures before and 4 after
  // them the total is 28; the loose marbles get 20 each, the ten and the box 10 each.
  l.Building(BuildingScreen({"A tray of red and blue marbles and number tiles.", "Make seventeen two ways."},
                            Tanmi3({.btnCount = 28,
                                    ._limits = Concat<int>({{20, 20, 10, 10}, Repeat(1, 20), {2, 2, 3, 3}}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            Concat<Picture>({Coloured(One("marble"), {"red", "blue"}),
                                             {Ten("marble"), One("box")},
                                             Tiles(1, 20),
                                             {SignOf('+'), SignOf('='), One("cup"), One("dice")}})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {7, 10, 17}},
                  AnyOf(0, "Check", Exchanges({7, 10, 17}, {{{0, 1}}})),
                  {"7 blue and 10 red marbles; _ + _ = _.", "Write the sentence."},
                  {Many(7, "marble"), Many(10, "marble"), Words("all")}));
  // The exchanges come in two groups of two. The first turns both additions, from 10 + 5, 5 + 10
  // to 5 + 10, 10 + 5; the second does the same for the subtractions. The pairs of a group belong
  // together: turning only one would write the same sentence twice.
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {10, 5, 15, 5, 10, 15, 15, 10, 5, 15, 5, 10}},
      AnyOf(0, "Check",
            Exchanges({10, 5, 15, 5, 10, 15, 15, 10, 5, 15, 5, 10}, {{{0, 1}, {3, 4}}, {{7, 8}, {10, 11}}})),
      {"A family of numbers 10, 5, 15: two adding and two taking-away sentences.",
       "Write the four sentences of the family."},
      {Words("part"), Words("part"), Numeral(15), Words("part"), Words("part"), Numeral(15), Numeral(15),
       Words("taken"), Words("left"), Numeral(15), Words("taken"), Words("left")}));
  // The second story has different numbers, so no exchange of 7, 10, 17 could produce it. It is
  // given as a complete value instead, 19 - 12 = 7.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(3, 20), ._ans = {7, 10, 17}},
                  AnyOf(0, "Check", {nullptr, Value({19, 12, 7})}),
                  {"Two stories: 7 and 10 marbles join; 19 marbles, 12 roll away. Three boxes.",
                   "Choose a story and write its three numbers."},
                  {Words("first number"), Words("joins or goes"), Words("answer")}));
  // Each sentence has a set order, so 6 + 11 and 11 + 6 are separate entries and no exchange is
  // given. Five Marbles calls supply the 15 pictures for the 15 answers.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 20),
                   ._limits = Repeat(15, 20),
                   ._ans = {6, 11, 17, 11, 6, 17, 8, 12, 20, 12, 8, 20, 9, 9, 18}},
                  Single(),
                  {"Five coloured sentences: 6 + 11, 11 + 6, 8 + 12, 12 + 8, 9 + 9.", "Write each sentence in order."},
                  Concat<Picture>({Marbles(6, 11), Marbles(11, 6), Marbles(8, 12), Marbles(12, 8), Marbles(9, 9)})));
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {7, 10, 17, 10, 7, 17, 17, 7, 10, 17, 10, 7}},
      AnyOf(0, "Check",
            Exchanges({7, 10, 17, 10, 7, 17, 17, 7, 10, 17, 10, 7}, {{{0, 1}, {3, 4}}, {{7, 8}, {10, 11}}})),
      {"A family of numbers 7, 10, 17.", "Write the four sentences of the family."},
      {Words("part"), Words("part"), Numeral(17), Words("part"), Words("part"), Numeral(17), Numeral(17),
       Words("taken"), Words("left"), Numeral(17), Words("taken"), Words("left")}));
  // The sums to be written are in the "sentences" table, such as 9, 5, 14. The list in ._ans just
  // runs from 1 to 12, one number for each of the twelve areas, so a changed picture needs a
  // changed table row.
  l.Game(Screen(
      "copy filling", {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = Range(1, 12)})},
      Own("fixed pairs in either order", {{"sentences", {{9, 5, 14}, {5, 8, 13}, {7, 8, 15}, {5, 6, 11}}}}, {Call(0)}),
      {"Four pictures with two groups each: 9 and 5, 5 and 8, 7 and 8, 5 and 6.",
       "Write the sentences; either part may come first."},
      Pictures("area",
               {Many(9, "ball"), Many(5, "ball"), Words("sum"), Many(5, "duck"), Many(8, "duck"), Words("sum"),
                Many(7, "bird"), Many(8, "bird"), Words("sum"), Many(5, "cat"), Many(6, "cat"), Words("sum")})));
  // Card and area with the same index are partners: 9 + 4 is at 0, and so is 4 + 9. Reordering one
  // list means reordering the other.
  l.Game(Screen(
      "slot filling", {DragFill2({._ans = Range(0, 2)})}, Single(),
      {"Three sums 4 + 9, 8 + 6, 5 + 7 and three cards 9 + 4, 6 + 8, 7 + 5.",
       "Put each card beside its swapped partner."},
      Concat<ItemSpec>({Pictures("btn", {Expr({9, '+', 4}), Expr({6, '+', 8}), Expr({7, '+', 5})}),
                        Pictures("area", {Labelled(Expr({4, '+', 9}), "beside"), Labelled(Expr({8, '+', 6}), "beside"),
                                          Labelled(Expr({5, '+', 7}), "beside")})})));
  // Partners sit next to each other in the list. An equal total is not enough to make a pair: 3 +
  // 12 and 6 + 9 both make 15 but have different parts.
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Eight sums in pairs that have the same parts swapped.", "Join the partners."},
                Pictures("btn", {Expr({3, '+', 12}), Expr({12, '+', 3}), Expr({6, '+', 9}), Expr({9, '+', 6}),
                                 Expr({4, '+', 13}), Expr({13, '+', 4}), Expr({8, '+', 11}), Expr({11, '+', 8})})));
  l.Baobao(Lesson14Baobao());
  return l.Done();
}

}  // namespace catalogue
