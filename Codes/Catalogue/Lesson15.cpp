/*
 * Describes a lesson that ties little picture stories to number sentences, adding and subtracting
 * side by side. Lesson15 sends its screens to a local LessonBuilder and returns the result of
 * Done(), while Basket draws the egg pictures for one game. Some screens combine two components;
 * these are told apart by item names and by their position in the component list, which the Call
 * numbers refer to.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// A basket of ten eggs and some more.
Picture Basket(int more) { return Holding("basket", TwoGroups(Ten("egg"), Many(more, "egg"))); }

}  // namespace

LessonSpec Lesson15() {
  LessonBuilder l(15, "Number stories", "a picture story and its number sentence");
  l.Scene(
      SharedClass(PlainScene({"A playground full of little stories: children come and go.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("show and play", {"A park with a bench, children and a hidden sentence.", "Press the buttons."},
                       {Words("button: start"), Words("button: play"), Words("button: the sentence"),
                        Labelled(Expr({5, '+', 3, '=', 8}), "the sentence"), Words("children coming to the bench")}));
  // The 25 limits of 1 cover two picture groups, the 21 tiles and the 4 things after them. With 5
  // pictures before and 5 after, limits and pictures both come to 35.
  l.Building(BuildingScreen({"A tray of children, animals, toys, numbers and signs.", "Make your own number story."},
                            Tanmi3({.btnCount = 35,
                                    ._limits = Concat<int>({Repeat(4, 5), Repeat(1, 25), Repeat(5, 5)}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            Concat<Picture>({Things({"child", "cat", "dog", "duck", "ball"}),
                                             Tiles(0, 20),
                                             Things({"tin", "book", "kite", "balloon"}),
                                             {SignOf('+'), SignOf('-'), SignOf('='), One("bird"), One("car")}})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(4, 10), ._ans = {5, 3, 8}},
                  AnyOf(0, "Check", Exchanges({5, 3, 8}, {{{0, 1}}})),
                  {"5 children on the swings, 3 on the slide; _ + _ = _.", "Write the story sentence."},
                  {Many(5, "child"), Many(3, "child"), Words("all")}));
  // Call(0) is the number writing and Call(1) the sign slot, by their place in the component list,
  // and both have to be right. The slot uses "Btn" and "Area" because the writing places already
  // use "area"; the names differ only in the capital letter. Answer 0 is the plus card, for 8 + 5
  // = 13. _btnCount is 2 because there is one card more than there are slots.
  l.Game(
      Screen("copy filling and slot filling",
             {NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {8, 5, 13, 9, 3, 6}}),
              DragFill({.btnName = "Btn", .areaName = "Area", ._ans = {0}, ._btnCount = 2})},
             AllOf({Call(0), Call(1)}),
             {"Story 1: 8 birds, 5 more come: 8 _ 5 = _. Story 2: 9 birds, 3 fly: 9 - 3 = _. A plus and a minus card.",
              "Choose the sign for story 1 and write both sentences."},
             Concat<ItemSpec>({Pictures("area", {Many(8, "bird"), Many(5, "bird"), Words("all"), Many(9, "bird"),
                                                 Many(3, "bird"), Words("left")}),
                               Pictures("Btn", {SignOf('+'), SignOf('-')}), Pictures("Area", {SignPlace()})})));
  // A drawing can come out in many ways, so the screen carries only its texts and no answer list.
  l.Game(DrawingGame({"A drawing board with the sentence 4 + 2 = 6.", "Draw a story for the sentence."}));
  // Place 0 may change with 1, giving 2 + 6 = 8, and place 4 with 5, giving 9 - 5 = 4. The whole
  // of the subtraction, 9 at place 3, stays put.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {6, 2, 8, 9, 4, 5}},
                  AnyOf(0, "Check", Exchanges({6, 2, 8, 9, 4, 5}, {{{0, 1}}, {{4, 5}}})),
                  {"6 cats and 2 cats; 9 fish, 4 swim away.", "Write both story sentences."},
                  {Many(6, "cat"), Many(2, "cat"), Words("all"), Many(9, "fish"), Many(4, "fish"), Words("left")}));
  // The pictures repeat the answers number for number, results included, so a change to one list
  // must be made in the other.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {4, 3, 7, 9, 2, 7, 5, 5, 10, 8, 6, 2}},
                  Single(), {"Four story pictures: 4 + 3, 9 - 2, 5 + 5, 8 - 6.", "Write four sentences."},
                  {Numeral(4), Numeral(3), Numeral(7), Numeral(9), Numeral(2), Numeral(7), Numeral(5), Numeral(5),
                   Numeral(10), Numeral(8), Numeral(6), Numeral(2)}));
  // The labels follow the order of the baskets, not of the cards: 10 + 4, 10 + 2, 10 + 6 give 14,
  // 12, 16. Basket adds the ten itself, so it is passed only the extra eggs.
  l.Game(Screen("numbers and drawing",
                {DragFillNum({.btnNums = Labels({12, 14, 16}), ._ans = Labels({14, 12, 16})}), Board()}, Unwired(),
                {"Three baskets with 10 + 4, 10 + 2 and 10 + 6 eggs, three number cards and a drawing board.",
                 "Label the baskets and draw your own story."},
                Pictures("area", {Basket(4), Basket(2), Basket(6)})));
  // The results are 5 + 3 = 8, 6 - 3 = 3 and 4 + 5 = 9. The spare cards 5 and 6 are numbers that
  // appear inside the stories, so copying a number from a picture is not enough.
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({3, 5, 6, 8, 9}), ._ans = Labels({8, 3, 9})})}, Single(),
                  {"Three stories: 5 and 3 frogs, 6 take away 3, 4 and 5 fish; cards 3, 5, 6, 8, 9.",
                   "Put the answer under each story."},
                  Pictures("area", {TwoGroups(Many(5, "frog"), Many(3, "frog")), Expr({6, '-', 3}),
                                    TwoGroups(Many(4, "fish"), Many(5, "fish"))})));
  return l.Done();
}

}  // namespace catalogue
