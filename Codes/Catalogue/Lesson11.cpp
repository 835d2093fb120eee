/*
 * Builds lesson 11, taking away within 10, including sentences that leave nothing. Lesson11 hands
 * a LessonBuilder its opening screens, six games and a closing screen, and returns Done. Sentences
 * are stored as start, taken and left, in that order. Where another order is allowed, only the
 * last two change over, because the starting number has to stay first.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson11() {
  LessonBuilder l(11, "Taking away within 10", "cross out, count what is left; 5 - 5 = 0");
  l.Scene(SharedClass(PlainScene({"A tree with 8 birds; 3 fly away.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("steps in order", {"Seven cakes on a plate.", "Press the buttons one after another."},
                       {Words("button: seven cakes"), Words("button: eat two"), Words("button: how many left"),
                        Holding("plate", Some("cake"))}));
  // The zero tile stands alone in front of the birds, apart from Tiles(1, 19), and its text "0" is
  // given in btnTxts. The groups 1 + 3 + 19 + 3 make 26 in both the limits and the pictures.
  l.Building(BuildingScreen(
      {"A tray of the number 0, birds, a tree and number tiles.", "Make a taking-away story."},
      Tanmi3({.btnCount = 26,
              ._limits = Concat<int>({{1}, {5, 5, 5}, Repeat(1, 19), {5, 5, 5}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              .btnTxts = Texts{"0"},
              ._isSetTop = false}),
      Concat<Picture>(
          {{Numeral(0, "tile")}, Repeat(One("bird"), 3), Tiles(1, 19), {Words("tree"), SignOf('-'), SignOf('=')}})));
  // A 2 stands for a crossed-out apple, so the key has the first three crossed out and four left.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 2, 2, 1, 1, 1, 1}})}, Single(),
                {"Seven apples on a tree.", "Cross out three apples."}, Pictures("btn", Repeat(One("apple"), 7))));
  // The pairs are {1, 2} and {4, 5}, not the first two places as in adding. 9 - 3 = 6 may become 9
  // - 6 = 3, but moving the 9 would make the sentence false.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {9, 3, 6, 8, 2, 6}},
                  AnyOf(0, "Check", Exchanges({9, 3, 6, 8, 2, 6}, {{{1, 2}}, {{4, 5}}})),
                  {"9 balls, 3 roll away; 8 kites, 2 fly off; two sentences _ - _ = _.", "Write both sentences."},
                  {Many(9, "ball"), Many(3, "ball"), Words("left"), Many(8, "kite"), Many(2, "kite"), Words("left")}));
  // In DragFill2 the key is read by spot: spot 0 gets picture 0, the empty plate, and -1 leaves
  // spot 1 empty. The spots are listed with 4 - 4 first, the reverse of the sentences above them,
  // so the plate belongs to spot 0.
  l.Game(Screen(
      "copy filling and slot filling",
      {NumCopy({.btnNums = {1, 2, 3, 4, 5, 0}, ._limits = Repeat(6, 6), ._ans = {5, 2, 3, 4, 4, 0}}),
       DragFill2({.btnName = "Btn", .areaName = "Area", ._ans = {0, -1}, ._btnCount = 1})},
      AllOf({Call(0), Call(1)}),
      {"5 - 2 = _ and 4 - 4 = _; an empty plate; two spots beside the sentences.",
       "Write the sentences, then put the empty plate by the one with nothing left."},
      Concat<ItemSpec>(
          {Pictures("area", {Numeral(5), Numeral(2), Words("left"), Numeral(4), Numeral(4), Words("left")}),
           Pictures("Btn", {Words("empty plate")}),
           Pictures("Area", {Labelled(Expr({4, '-', 4}), "spot by"), Labelled(Expr({5, '-', 2}), "spot by")})})));
  l.Game(CopyGame("copy filling", {.btnNums = {1, 2, 3, 4, 5, 0}, ._limits = Repeat(6, 6), ._ans = {5, 5, 0}}, Single(),
                  {"5 fish; the cat takes all 5; _ - _ = _.", "Write the sentence."},
                  {Many(5, "fish"), Many(5, "fish"), Words("left")}));
  // Zero has to be among the numbers because 8 - 8 = 0; counting from 0 to 10 gives the eleven
  // limits.
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(0, 10), ._limits = Repeat(12, 11), ._ans = {10, 3, 7, 9, 4, 5, 8, 8, 0, 6, 1, 5}}, Single(),
      {"Four pictures: 10 take away 3, 9 take away 4, 8 take away 8, 6 take away 1.", "Write four sentences."},
      {Numeral(10), Numeral(3), Words("left"), Numeral(9), Numeral(4), Words("left"), Numeral(8), Numeral(8),
       Words("left"), Numeral(6), Numeral(1), Words("left")}));
  // The sentence is ticked before the jars are labelled, so Call(1), the switching control, comes
  // first. Its key {1, 2, 1, 1} has the ticked frame only at 6 - 4.
  l.Game(Screen(
      "numbers and switching",
      {DragFillNum({.btnNums = Labels(Range(1, 5)), ._ans = Labels(Range(1, 5))}),
       SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {1, 2, 1, 1}, .btnName = "Btn"})},
      AllOf({Call(1), Call(0)}),
      {"Five jars with 1 to 5 sweets left; four sentences, one of them 6 - 4 = 2.",
       "Tick the sentence 6 - 4 = 2, then label the jars."},
      Concat<ItemSpec>({Pictures("Btn", {Expr({6, '-', 3}), Expr({6, '-', 4}), Expr({6, '-', 5}), Expr({6, '-', 1})}),
                        Pictures("area", {Holding("jar", Many(1, "sweet")), Holding("jar", Many(2, "sweet")),
                                          Holding("jar", Many(3, "sweet")), Holding("jar", Many(4, "sweet")),
                                          Holding("jar", Many(5, "sweet"))})})));
  // With 8 first and one card of each number, two sentences are possible: 8 - 2 = 6, the control's
  // own key, and 8 - 6 = 2, the added Value. 8 - 4 = 4 would need a second 4 card.
  l.Baobao(Screen(
      "numbered slot filling", {DragFillNum({.btnNums = Labels({2, 4, 6, 8, 10}), ._ans = Labels({8, 2, 6})})},
      AnyOf(0, "Check", {nullptr, Value({8, 6, 2})}),
      {"8 crayons, some are taken; _ - _ = _ with 8 first; cards 2, 4, 6, 8, 10.", "Make a true taking-away sentence."},
      Pictures("area", {Many(8, "crayon"), Words("taken"), Words("left")})));
  return l.Done();
}

}  // namespace catalogue
