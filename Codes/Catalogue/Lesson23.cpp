/*
 * Builds the lesson on making amounts from coins of 1, 5 and 10. The pictures hold the sums and
 * the answers hold their results, so a coin added to a purse or pile changes the answer that goes
 * with it. Amounts are matched to prices, written as numbers, joined by lines or circled, and the
 * builder collects these screens in the order of the calls.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson23() {
  LessonBuilder l(23, "Coins 1, 5 and 10", "make an amount from coins");
  l.Scene(SharedClass(PlainScene({"A piggy bank with coins of 1, 5 and 10.", "Look and listen."}), 1));
  l.Explore(ExploreOwn("three animations and a picture",
                       {"Coins sliding into three purses and a price card.", "Press the buttons."},
                       {Numeral(1, "button"), Numeral(2, "button"), Numeral(3, "button"), Words("purse of 1 coins"),
                        Holding("purse", Many(5, "coin")), Holding("purse", Many(10, "coin")), Words("price card")}));
  // _limits runs along the pictures: the three coins have 20 each, the six price cards 1 each, and
  // purse, piggy bank and till 5 each. 3 + 6 + 3 gives the btnCount of 12.
  l.Building(BuildingScreen(
      {"A tray of coins 1, 5 and 10 and price cards.", "Make amounts with coins."},
      Tanmi3({.btnCount = 12,
              ._limits = Concat<int>({{20, 20, 20}, Repeat(1, 6), {5, 5, 5}}),
              ._scales = {5, 2},
              .rotateTri = -1,
              ._isSetTop = false}),
      {Coin(1), Coin(5), Coin(10), Numeral(3, "price"), Numeral(6, "price"), Numeral(8, "price"), Numeral(11, "price"),
       Numeral(15, "price"), Numeral(20, "price"), Words("purse"), Words("piggy bank"), Words("till")}));
  // The purses lie in a different order from the toys. The ball for 3 needs purse 1 (1 + 1 + 1),
  // the kite for 7 purse 0 (5 + 1 + 1), the car for 14 purse 3 (10 and four 1s) and the doll for
  // 18 purse 2 (10 + 5 + 1 + 1 + 1), hence {1, 0, 3, 2}.
  l.Game(
      Screen("numbers with slots",
             {DragFillNum({.btnNums = Labels(Range(1, 20)), ._ans = Labels({3, 7, 14, 18})}),
              DragFill({.btnName = "Btn", .areaName = "area", ._ans = {1, 0, 3, 2}, ._btnCount = -1})},
             AllOf({Call(0), Call(1)}),
             {"Four toys, each with its price and a price box; four coin purses.",
              "Put the price on each toy and the purse that pays it."},
             Concat<ItemSpec>(
                 {Pictures("area", {Numeral(3, "ball"), Numeral(7, "kite"), Numeral(14, "car"), Numeral(18, "doll")}),
                  Pictures("Btn", {Holding("purse", Groups({Coin(5), Coin(1), Coin(1)})),
                                   Holding("purse", Groups({Coin(1), Coin(1), Coin(1)})),
                                   Holding("purse", Groups({Coin(10), Coin(5), Coin(1), Coin(1), Coin(1)})),
                                   Holding("purse", Groups({Coin(10), Coin(1), Coin(1), Coin(1), Coin(1)}))})})));
  // The answers are the labels on the cards and not card positions. The cards 1 and 5 are there
  // twice, so two cards are left over.
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({1, 5, 10, 5, 1}), ._ans = Labels({10, 5, 1})})}, Single(),
                {"Three coins drawn big; cards 1, 5 and 10.", "Name each coin."},
                Pictures("area", {Labelled(Coin(10), "big"), Labelled(Coin(5), "big"), Labelled(Coin(1), "big")})));
  // Purse and tag stand side by side in the list, and each pair has to be worth the same: 5 + 1 =
  // 6, 10 + 5 = 15, 5 + 5 = 10 and 10 + 1 = 11.
  l.Game(Screen("linking after a colour click", {LinkSingle4({.answer = Pairs(8)})}, Single(),
                {"Four purses and four price tags.", "Join each purse to the tag it pays."},
                Pictures("btn", {TwoGroups(Coin(5), Coin(1)), Numeral(6, "price"), TwoGroups(Coin(10), Coin(5)),
                                 Numeral(15, "price"), TwoGroups(Coin(5), Coin(5)), Numeral(10, "price"),
                                 TwoGroups(Coin(10), Coin(1)), Numeral(11, "price")})));
  // The blanks are filled from left to right: 5 + 1 + 1 = 7. The number 1 is used twice, so its
  // limit must be at least 2; here it is 4.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(4, 10), ._ans = {5, 1, 1, 7}}, Single(),
                  {"A 5 coin and two 1 coins; _ + _ + _ = _.", "How much money?"},
                  {Coin(5), Coin(1), Coin(1), Words("all")}));
  // The piles are worth 10, 6, 10, 7 and 2, so the first and the third have 1 for circled. The
  // single 10 coin counts as a pile too.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 1, 2, 2}})}, Single(),
                {"Five piles of coins; two of them make 10.", "Circle the piles that make 10."},
                Pictures("btn", {TwoGroups(Coin(5), Coin(5)), TwoGroups(Coin(5), Coin(1)), Coin(10),
                                 Groups({Coin(5), Coin(1), Coin(1)}), TwoGroups(Coin(1), Coin(1))})));
  // The numbers start at 2, so there are nine of them and _limits needs nine entries, not ten.
  l.Game(CopyGame("copy filling", {.btnNums = Range(2, 10), ._limits = Repeat(3, 9), ._ans = {5, 5, 10}}, Single(),
                  {"Two 5 coins; _ + _ = _.", "How much are two fives?"}, {Coin(5), Coin(5), Words("all")}));
  // 10 + 5 = 15, so the first and the last coin are circled and the two 1s are not.
  l.Baobao(Screen("switching after a colour click",
                  {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {1, 2, 2, 1}})}, Single(),
                  {"Four coins: 10, 1, 1 and 5.", "Circle the coins that make 15."},
                  Pictures("btn", {Coin(10), Coin(1), Coin(1), Coin(5)})));
  return l.Done();
}

}  // namespace catalogue
