/*
 * Builds the whole of lesson 6 as one LessonSpec. A local LessonBuilder takes a scene, an explore
 * screen, a building tray, six games and a closing Baobao screen, and Done returns what it has
 * gathered. Each game joins control settings, which hold the answer key, to a judging rule and a
 * list of pictures. Answers and pictures are tied together only by position, so reordering one
 * list means reordering the other.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson06() {
  LessonBuilder l(6, "Adding within 10", "number sentences with pictures, sums to 10");
  l.Scene(SharedClass(PlainScene({"A pond where frogs jump onto lily pads.", "Look and listen."}), 1));
  l.Explore(ExploreOwn(
      "three self-toggles", {"Three pictures that turn over to show a sum.", "Press the buttons."},
      {Numeral(1, "button"), Numeral(2, "button"), Numeral(3, "button"), Words("2 and 3 birds, turning to 5"),
       Words("4 and 4 fish, turning to 8"), Words("6 and 1 cars, turning to 7")}));
  // btnCount is written by hand and has to agree with both lists: 4 frogs + 19 number tiles + 4
  // others = 27 limits and 27 pictures. A new picture needs a limit at the same position and a
  // higher count.
  l.Building(BuildingScreen(
      {"A tray of frogs, lily pads, numbers and the signs + and =.", "Make a number story."},
      Tanmi3({.btnCount = 27,
              ._limits = Concat<int>({{6, 6, 6, 6}, Repeat(1, 19), {3, 3, 10, 10}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>(
          {Repeat(One("frog"), 4), Tiles(1, 19), {SignOf('+'), SignOf('='), Words("lily pad"), Words("lily pad")}})));
  // Frame 1 is the resting state and frame 2 the ticked one, so a 2 in _ans marks a sum that makes
  // 5. 3 + 2 and 1 + 4 get 2; 4 + 4, 6 + 3 and 2 + 2 stay at 1.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 2, 1, 1}})}, Single(),
                {"Five sums: 3 + 2, 4 + 4, 1 + 4, 6 + 3, 2 + 2.", "Tick the sums that make 5."},
                Pictures("btn", {Expr({3, '+', 2}), Expr({4, '+', 4}), Expr({1, '+', 4}), Expr({6, '+', 3}),
                                 Expr({2, '+', 2})})));
  // The index pairs {0, 1} and {3, 4} point at the two parts of each sentence, so 5 + 4 = 9 counts
  // as well as 4 + 5 = 9. The sums at places 2 and 5 are in no pair and stay put.
  l.Game(CopyGame(
      "copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {4, 5, 9, 3, 6, 9}},
      AnyOf(0, "Check", Exchanges({4, 5, 9, 3, 6, 9}, {{{0, 1}}, {{3, 4}}})),
      {"A bowl of 4 and 5 apples, a bowl of 3 and 6 pears; two sentences _ + _ = _.",
       "Write a sentence for each bowl."},
      {Many(4, "apple"), Many(5, "apple"), Words("all apples"), Many(3, "pear"), Many(6, "pear"), Words("all pears")}));
  l.Game(CopyGame("copy filling", {.btnNums = {1, 3, 4, 5, 6, 7, 8, 9, 0}, ._limits = Repeat(6, 9), ._ans = {3, 4, 7}},
                  Single(), {"3 ducks and 4 ducks; the sentence _ + _ = _.", "Write the sentence."},
                  {Many(3, "duck"), Many(4, "duck"), Words("all the ducks")}));
  // Two controls share this screen, and "Btn" keeps the pictures of the second apart from the
  // "area" pictures of the first. The dominoes use each number from 1 to 5 twice, which is just
  // what the limit of 2 allows. The frames are the other way round from the earlier switching
  // game: 1 is now the circled state, so {1, 2, 1} picks 4 + 2 and 5 + 1 and leaves 3 + 4.
  l.Game(Screen("copied numbers and switching",
                {NumCopy({.btnNums = Range(1, 5), ._limits = Repeat(2, 5), ._ans = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}}),
                 SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 1}, .btnName = "Btn"})},
                AllOf({Call(0), Call(1)}),
                {"Ten dominoes, each with a missing half, and three sums.",
                 "Fill in the dominoes, then circle the sums that make 6."},
                Concat<ItemSpec>({Pictures("area", {Labelled(Expr({6, '=', Dots(5), '+', Blank()}), "domino"),
                                                    Labelled(Expr({6, '=', Dots(4), '+', Blank()}), "domino"),
                                                    Labelled(Expr({6, '=', Dots(3), '+', Blank()}), "domino"),
                                                    Labelled(Expr({6, '=', Dots(2), '+', Blank()}), "domino"),
                                                    Labelled(Expr({6, '=', Dots(1), '+', Blank()}), "domino"),
                                                    Labelled(Expr({7, '=', Dots(6), '+', Blank()}), "domino"),
                                                    Labelled(Expr({7, '=', Dots(5), '+', Blank()}), "domino"),
                                                    Labelled(Expr({7, '=', Dots(4), '+', Blank()}), "domino"),
                                                    Labelled(Expr({7, '=', Dots(3), '+', Blank()}), "domino"),
                                                    Labelled(Expr({7, '=', Dots(2), '+', Blank()}), "domino")}),
                                  Pictures("Btn", {Expr({4, '+', 2}), Expr({3, '+', 4}), Expr({5, '+', 1})})})));
  l.Game(Screen("numbered slot filling", {DragFillNum({.btnNums = Labels({1, 2, 3, 4}), ._ans = Labels({1, 2, 3, 4})})},
                Single(), {"Four boxes with 1, 2, 3 and 4 eggs; cards 1 to 4.", "Put the right card on each box."},
                Pictures("area", {Holding("box", Many(1, "egg")), Holding("box", Many(2, "egg")),
                                  Holding("box", Many(3, "egg")), Holding("box", Many(4, "egg"))})));
  l.Game(CopyGame("copy filling",
                  {.btnNums = Range(1, 10), ._limits = Repeat(9, 10), ._ans = {2, 5, 7, 6, 2, 8, 4, 4, 8}}, Single(),
                  {"Three pictures: 2 and 5 birds, 6 and 2 cats, 4 and 4 fish.", "Write three sentences."},
                  {Many(2, "bird"), Many(5, "bird"), Words("all birds"), Many(6, "cat"), Many(2, "cat"),
                   Words("all cats"), Many(4, "fish"), Many(4, "fish"), Words("all fish")}));
  // The key has twenty entries, one for each star: the first ten in frame 2, the last ten still in
  // frame 1.
  l.Baobao(Screen(
      "switching after a colour click",
      {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = Concat<int>({Repeat(2, 10), Repeat(1, 10)})})},
      Single(), {"Twenty stars in a row.", "Colour ten stars."}, Pictures("btn", Repeat(One("star"), 20))));
  return l.Done();
}

}  // namespace catalogue
