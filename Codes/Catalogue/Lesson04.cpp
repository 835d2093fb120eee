/*
 * Puts together the lesson on a ten and some ones with one builder: scene, explore, building tray,
 * seven games and a Baobao screen. The same split of a teen number comes back as beads to colour,
 * numbers to match and sentences to fill in, and in each the answers follow the order of the
 * pictures or gaps. The last game has nothing to judge; its buttons only show pictures and play
 * sounds.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson04() {
  LessonBuilder l(4, "Ten and some more", "a bundle of ten and ones: 10 + 7 = 17");
  l.Scene(SharedClass(PlainScene({"A farm where the farmer ties sticks in bundles of ten.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("one play button", {"Seventeen loose sticks and a band.", "Press the button and watch."},
                       {Words("button: tie a bundle"), Words("ten sticks are tied; seven stay loose")}));
  // Limits follow the pictures: 10 for the single stick, 20 for the bundle of ten, 1 for each of
  // the tiles 11 to 18, and 10 for each band. That makes 12, as btnCount says.
  l.Building(BuildingScreen(
      {"A tray of bundles of ten, single sticks and number tiles.", "Make teen numbers."},
      Tanmi3({.btnCount = 12,
              ._limits = Concat<int>({{10, 20}, Repeat(1, 8), {10, 10}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      Concat<Picture>({{One("stick"), Ten("stick")}, Tiles(11, 18), {Words("red band"), Words("blue band")}})));
  // The answer holds an index into _colors for each bead, by position: beads 0 to 9 take 0, red,
  // and beads 10 and 11 take 1, blue. Swapping the two colours would therefore swap the task.
  l.Game(Screen("colouring",
                {Color2({._btnName = "btnA",
                         .btnCount = 12,
                         ._colors = {0xFF0000, 0x0000FF},
                         ._ans = Concat<int>({Repeat(0, 10), {1, 1}})})},
                Single(), {"A string of twelve beads.", "Colour ten beads red and two beads blue."}));
  // Each answer is ten plus the loose sticks in the picture at its index: 3 gives 13, 8 gives 18,
  // 1 gives 11, 6 gives 16. The other four cards stay unused.
  l.Game(Screen(
      "numbered slot filling",
      {DragFillNum({.btnNums = Labels({13, 16, 18, 11, 19, 14, 12, 17}), ._ans = Labels({13, 18, 11, 16})})}, Single(),
      {"Four pictures: a ten and 3, a ten and 8, a ten and 1, a ten and 6; eight number cards.",
       "Put the right number under each picture."},
      Pictures("area", {TwoGroups(Ten("stick"), Many(3, "stick")), TwoGroups(Ten("stick"), Many(8, "stick")),
                        TwoGroups(Ten("stick"), Many(1, "stick")), TwoGroups(Ten("stick"), Many(6, "stick"))})));
  // The three gaps read as one sentence, 10 + 7 = 17, in that order; 7 + 10 would not match the
  // answers.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {10, 7, 17}}, Single(),
                  {"A bundle of ten and seven sticks; the sentence _ + _ = _.", "Write the number sentence."},
                  {Ten("stick"), Many(7, "stick"), Words("altogether")}));
  // The ones are 6 for 16 and 3 for 13. The switch expects frame 2 for the first picture, the
  // bundle of ten, and the default 1 for the loose sticks. Its btnName has to match the prefix the
  // pictures are given, Btn.
  l.Game(
      Screen("numbers and switching",
             {DragFillNum({.btnNums = Labels(Range(1, 6)), ._ans = Labels({6, 3})}),
              SwitchV2({._btnDefaultFrame = 1, ._btnJumpFrame = 2, ._ans = {2, 1, 1}, .btnName = "Btn"})},
             AllOf({Call(0), Call(1)}),
             {"16 is 10 and _; 13 is 10 and _; three pictures, one of them a bundle of ten.",
              "Fill in the ones, then tick the bundle of ten."},
             Concat<ItemSpec>({Pictures("area", {Expr({16, '=', 10, '+', Blank()}), Expr({13, '=', 10, '+', Blank()})}),
                               Pictures("Btn", {Ten("stick"), Many(7, "stick"), Many(3, "stick")})})));
  // Each answer is what is left of the number after taking 10 away: 13 gives 3, 18 gives 8, 16
  // gives 6 and 11 gives 1.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(4, 9), ._ans = {3, 8, 6, 1}}, Single(),
                  {"13 = 10 + _, 18 = 10 + _, 16 = 10 + _, 11 = 10 + _", "How many ones?"},
                  {Expr({13, '=', 10, '+', Blank()}), Expr({18, '=', 10, '+', Blank()}),
                   Expr({16, '=', 10, '+', Blank()}), Expr({11, '=', 10, '+', Blank()})}));
  // Twelve gaps in four groups of three, each a ten, the ones and the sum: 10, 2, 12, then 10, 5,
  // 15, and so on. The number 10 is needed four times, so its limit must not fall below 4.
  l.Game(CopyGame(
      "copy filling",
      {.btnNums = Range(1, 20), ._limits = Repeat(12, 20), ._ans = {10, 2, 12, 10, 5, 15, 10, 9, 19, 10, 4, 14}},
      Single(), {"Four pictures of a ten and some ones; four sentences _ + _ = _.", "Write a sentence for each."},
      {Ten("stick"), Many(2, "stick"), Numeral(12), Ten("stick"), Many(5, "stick"), Numeral(15), Ten("stick"),
       Many(9, "stick"), Numeral(19), Ten("stick"), Many(4, "stick"), Numeral(14)}));
  std::vector<ItemSpec> ps = Pictures("btn", {Numeral(11, "button"), Numeral(13, "button"), Numeral(15, "button"),
                                              Numeral(17, "button"), Numeral(19, "button")});
  // Puts mc0 to mc4 behind the buttons in the same list. They keep the buttons' order, so btn0
  // with 11 goes with mc0, ten and 1. Each item is copied into ps.
  for (const ItemSpec& i :
       Pictures("mc", {Words("ten and 1: eleven"), Words("ten and 3: thirteen"), Words("ten and 5: fifteen"),
                       Words("ten and 7: seventeen"), Words("ten and 9: nineteen")}))
    ps.push_back(i);
  ScreenSpec show = Screen(
      "pictures and sounds", {}, Nothing(),
      {"Five buttons and five hidden pictures of a ten and some more.", "Press each button, look and listen."}, {}, ps);
  // Five numbers, 0 to 4, to go with the five buttons; a button more or less means changing this
  // range too.
  l.Game(NumberedSounds(show, Range(0, 4)));
  // The parcels hold 17, 12, 19 and 14, which is also the order of the answers; the label 15 is
  // spare.
  l.Baobao(Inert(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = Labels({12, 14, 15, 17, 19}), ._ans = Labels({17, 12, 19, 14})})}, Single(),
             {"Four parcels, each a ten and some more, and five number labels.", "Put the right label on each parcel."},
             Pictures("area", {TwoGroups(Ten(), Dots(7)), TwoGroups(Ten(), Dots(2)), TwoGroups(Ten(), Dots(9)),
                               TwoGroups(Ten(), Dots(4))})),
      {"btnNext"}));
  return l.Done();
}

}  // namespace catalogue
