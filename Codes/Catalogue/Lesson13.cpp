/*
 * Describes a lesson on subtraction that crosses ten, from one worked example, 13 - 9, to mixed
 * sums. Lesson13 hands its screens to a local LessonBuilder and returns what Done() gives; Story
 * supplies the picture triples for the longest writing game. Answers are listed sentence by
 * sentence as whole, taken, left, and the pictures keep that order.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

namespace {

// The places of a taking-away sentence under its picture: how many there
// are, how many go, and the place for what is left.
Pics Story(int whole, int taken, const std::string& thing) {
  // Three pictures go with three answers: Story(11, 2, "sweet") stands beside 11, 2, 9. The last
  // place holds words, so the picture does not show the 9.
  return {Many(whole, thing), Many(taken, thing), Words("left")};
}

}  // namespace

LessonSpec Lesson13() {
  LessonBuilder l(13, "Taking away through ten", "13 - 9: take back to ten, then take the rest");
  l.Scene(SharedClass(PlainScene({"A sweet shop with 13 lollipops: a box of ten and 3 more.", "Look and listen."}), 1));
  // The example splits the 9 that is taken into 3 and 6: 13 - 3 = 10, then 10 - 6 = 4.
  l.Explore(ExploreOwn(
      "progressive reveal", {"Thirteen counters in a ten frame and three beside it.", "Press the buttons one by one."},
      {Numeral(1, "button"), Numeral(2, "button"), Numeral(3, "button"), Numeral(4, "button"), Numeral(5, "button"),
       Many(13, "counter"), Words("3 taken"), Words("back to ten"), Words("6 more taken"), Words("4 left")}));
  // The limits line up with the picture groups: 3 lollipops, 21 tiles for 0 to 20, then the box
  // and two signs, 27 in all. A new picture needs a limit at the same place and a higher btnCount.
  l.Building(BuildingScreen(
      {"A tray of lollipops, boxes of ten and number tiles.", "Make a taking-away story."},
      Tanmi3({.btnCount = 27,
              ._limits = Concat<int>({{6, 6, 6}, Repeat(1, 21), {6, 6, 6}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({Repeat(One("lollipop"), 3), Tiles(0, 20), {One("box"), SignOf('-'), SignOf('=')}})));
  // The first four pears keep frame 1 and the last nine expect frame 2, which is why the task says
  // to cross out from the end. The two runs must add up to the 13 pears, and the four left are the
  // result of 13 - 9.
  l.Game(
      Screen("switching after a colour click",
             {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = Concat<int>({Repeat(1, 4), Repeat(2, 9)})})},
             Single(), {"Thirteen pears: a row of ten and three.", "Cross out nine pears, from the end."},
             Pictures("btn", Repeat(One("pear"), 13))));
  // Either group may be the one that goes, so 13 - 4 = 9 counts as well as 13 - 9 = 4.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(3, 20), ._ans = {13, 9, 4}},
                  AnyOf(0, "Check", Exchanges({13, 9, 4}, {{{1, 2}}})),
                  {"13 crayons in two groups, 9 and 4; _ - _ = _.", "Write the sentence."},
                  {Many(13, "crayon"), Words("taken"), Words("left")}));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 12), ._limits = Repeat(6, 12), ._ans = {12, 8, 4}}, Single(),
                  {"12 ducks; 8 fly away; _ - _ = _.", "Write the sentence."},
                  {Many(12, "duck"), Many(8, "duck"), Words("left")}));
  // The 13 is printed in the task and not asked for, so the numbers 1 to 10 are enough. The two
  // parts taken, 3 and 6, must add up to 9.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(4, 10), ._ans = {3, 10, 6, 4}}, Single(),
                  {"13 - 9 in two steps: 13 - _ = _, then 10 - _ = _.", "Take away in two steps."},
                  {Words("take first"), Words("ten"), Words("take next"), Words("left")}));
  // Card 0 is needed for 10 - 10; card 1 is the spare.
  l.Game(Screen("numbered slot filling", {DragFillNum({.btnNums = Labels({0, 1, 2, 3}), ._ans = Labels({2, 0, 3})})},
                Single(), {"Three plates: 11 - 9, 10 - 10, 12 - 9; cards 0 to 3.", "Put what is left on each plate."},
                Pictures("area", {Expr({11, '-', 9}), Expr({10, '-', 10}), Expr({12, '-', 9})})));
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({4, 5, 6, 7, 8, 9}), ._ans = Labels({8, 6, 7, 9})})}, Single(),
                {"Four sums: 14 - 6, 15 - 9, 16 - 9, 17 - 8; cards 4 to 9.", "Put the answer on each sum."},
                Pictures("area", {Expr({14, '-', 6}), Expr({15, '-', 9}), Expr({16, '-', 9}), Expr({17, '-', 8})})));
  // Six sentences of three numbers give 18 answers, and the six Story calls below give 18 pictures
  // in the same order. Adding a sentence means adding to both lists.
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 20),
                   ._limits = Repeat(18, 20),
                   ._ans = {11, 2, 9, 12, 3, 9, 13, 5, 8, 14, 6, 8, 15, 7, 8, 16, 9, 7}},
                  Single(),
                  {"Six sentences: 11 - 2, 12 - 3, 13 - 5, 14 - 6, 15 - 7, 16 - 9.", "Write all six sentences."},
                  Concat<Picture>({Story(11, 2, "sweet"), Story(12, 3, "apple"), Story(13, 5, "pear"),
                                   Story(14, 6, "egg"), Story(15, 7, "cake"), Story(16, 9, "lollipop")})));
  // 12 - 7 = 5, 15 - 8 = 7 and 13 - 9 = 4, so cards 3 and 6 stay unused.
  l.Baobao(Screen("numbered slot filling",
                  {DragFillNum({.btnNums = Labels({3, 4, 5, 6, 7}), ._ans = Labels({5, 7, 4})})}, Single(),
                  {"Three sums: 12 - 7, 15 - 8, 13 - 9; cards 3 to 7.", "Put the answer on each sum."},
                  Pictures("area", {Expr({12, '-', 7}), Expr({15, '-', 8}), Expr({13, '-', 9})})));
  return l.Done();
}

}  // namespace catalogue
