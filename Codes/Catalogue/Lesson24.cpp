/*
 * Builds the lesson on shopping with prices up to 20. Children read a price from coins, pay an
 * amount, judge what a purse can buy and work out the change. Several screens join two parts, and
 * the names given to the items decide which part they belong to. Prices are written out by hand in
 * the coin pictures, the number cards and the answers, so a new price has to be changed in all of
 * them.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson24() {
  LessonBuilder l(24, "Buying and paying", "prices to 20, paying with coins, change");
  l.Scene(SharedClass(PlainScene({"A toy shop with price tags and a till.", "Look and listen."}), 1));
  l.Explore(
      ExploreOwn("two animations and an equation switch",
                 {"A child buys a ball for 8 with a 10 coin; a hidden sentence.", "Press the buttons."},
                 {Words("button: watch"), Words("button: sentence"), Labelled(Expr({10, '-', 8, '=', 2}), "sentence"),
                  Words("child paying 10 for a ball of 8"), Words("till giving 2 back")}));
  // The 10 coin stands at the end of the pictures, apart from the other coins, and that is why
  // _limits has its third 10 last. The six ones between belong to the price tag and the five toys.
  l.Building(BuildingScreen({"A tray of toys, price tags and coins.", "Set up your own shop."},
                            Tanmi3({.btnCount = 9,
                                    ._limits = Concat<int>({{10, 10}, Repeat(1, 6), {10}}),
                                    ._scales = {5, 2},
                                    .rotateTri = -1,
                                    ._isSetTop = false}),
                            {Coin(1), Coin(5), Words("price tag"), One("ball"), One("kite"), One("car"), One("doll"),
                             One("drum"), Coin(10)}));
  // "area" and "Area" differ only in the first letter but are two sets of places: the price tags
  // and the shelves. The tags show their price in coins: 10 + 3 = 13, 10 + 4 = 14, 10 + 5 + 3 = 18
  // and 10 + 10 = 20.
  l.Game(Screen("numbers with slots",
                {DragFillNum({.btnNums = Labels(Range(1, 20)), ._ans = Labels({13, 14, 18, 20})}),
                 DragFill({.btnName = "Btn", .areaName = "Area", ._ans = {0, 1}, ._btnCount = -1})},
                AllOf({Call(0), Call(1)}),
                {"Four price tags to fill; a basket and a bag to put on two shelves.",
                 "Fill the prices, then put the basket and the bag in their places."},
                Concat<ItemSpec>({Pictures("area", {Groups({Coin(10), Coin(1), Coin(1), Coin(1)}),
                                                    Groups({Coin(10), Coin(1), Coin(1), Coin(1), Coin(1)}),
                                                    Groups({Coin(10), Coin(5), Coin(1), Coin(1), Coin(1)}),
                                                    TwoGroups(Coin(10), Coin(10))}),
                                  Pictures("Btn", {Words("basket"), Words("bag")}),
                                  Pictures("Area", {Words("basket shelf"), Words("bag shelf")})})));
  // The coins beside the toys make 9, 15, 6 and 12, in the order of _ans. There are five cards for
  // four toys, and the 8 is left over.
  l.Game(Screen("numbered slot filling",
                {DragFillNum({.btnNums = Labels({6, 8, 9, 12, 15}), ._ans = Labels({9, 15, 6, 12})})}, Single(),
                {"Four toys with coins beside them; price cards 6, 8, 9, 12, 15.", "Put the price on each toy."},
                Pictures("area", {Groups({Coin(5), Coin(1), Coin(1), Coin(1), Coin(1)}), TwoGroups(Coin(10), Coin(5)),
                                  TwoGroups(Coin(5), Coin(1)), Groups({Coin(10), Coin(1), Coin(1)})})));
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(15, 10), ._ans = {3, 5, 8, 10}}, Single(),
                  {"Four prices paid in coins: 3, 5, 8 and 10 coins.", "Write each price."},
                  {Many(3, "coin"), Many(5, "coin"), Many(8, "coin"), Many(10, "coin")}));
  // The price comes first and the change second: 10 - 9 = 1.
  l.Game(CopyGame("copy filling", {.btnNums = Range(1, 10), ._limits = Repeat(6, 10), ._ans = {9, 1}}, Single(),
                  {"A toy costs 9; we pay 10. Price _ and change _.", "Write the price and the change."},
                  {Words("price"), Words("change")}));
  // Each toy is compared with 10 by itself. The ball for 7 and the kite for 9 are circled,
  // although both together cost 16.
  l.Game(Screen("switching after a colour click",
                {SwitchV2({._btnDefaultFrame = 2, ._btnJumpFrame = 1, ._ans = {2, 1, 1, 2}})}, Single(),
                {"Four toys with prices 18, 7, 9 and 14; a purse with 10.", "Circle what you can buy with 10."},
                Pictures("btn", {Numeral(18, "train"), Numeral(7, "ball"), Numeral(9, "kite"), Numeral(14, "doll")})));
  // Purses stand at even positions and their toys right after them, with the same amount in both:
  // 3 coins and the drum for 3, 5 coins and the kite for 5. Sixteen items make eight pairs. The
  // Board part has no answer of its own.
  l.Game(Screen(
      "linking and drawing", {LinkSingle4({.answer = Pairs(16)}), Board({.boardIndex = -1})}, Single(),
      {"Eight purses of coins and eight toys with prices; a drawing board.", "Join each purse to the toy it pays for."},
      Pictures("btn", {Holding("purse", Many(3, "coin")), Numeral(3, "drum"), Holding("purse", Many(5, "coin")),
                       Numeral(5, "kite"), Holding("purse", Many(4, "coin")), Numeral(4, "car"),
                       Holding("purse", Many(6, "coin")), Numeral(6, "doll"), Holding("purse", Many(2, "coin")),
                       Numeral(2, "ball"), Holding("purse", Many(7, "coin")), Numeral(7, "teddy"),
                       Holding("purse", Many(8, "coin")), Numeral(8, "boat"), Holding("purse", Many(9, "coin")),
                       Numeral(9, "train")})));
  // Two tasks are judged together: Call(0) stands for the price tags and the rule for the coins.
  // values gives the worth of each "mc" coin and must keep the order of those pictures. Tokens 0
  // to 5 are the first tray, where 5 + 1 + 1 makes 7; tokens 6 to 11 are the second, where 5 + 1 +
  // 1 + 1 makes 8 and the 10 stays unused. The card 11 is there twice because the kite and the
  // drum both cost 11, and the 10 card is left over.
  l.Baobao(
      Screen("numbers and value tokens",
             {DragFillNum({.btnNums = Labels({7, 8, 10, 11, 11, 18, 19}), ._ans = Labels({18, 7, 11, 19, 8, 11})})},
             Own("value tokens",
                 {{"values", {5, 5, 5, 1, 1, 1, 10, 5, 1, 1, 1, 1}},
                  {"groups", {{{"tokens", Range(0, 5)}, {"sum", 7}}, {{"tokens", Range(6, 11)}, {"sum", 8}}}}},
                 {Call(0)}),
             {"Six price tags to fill, two coin trays (5, 5, 5, 1, 1, 1 and 10, 5, 1, 1, 1, 1) and a pencil.",
              "Pick coins that pay 7 and 8, then fill the prices."},
             Pictures("area", {Numeral(18, "train"), Numeral(7, "ball"), Numeral(11, "kite"), Numeral(19, "robot"),
                               Numeral(8, "book"), Numeral(11, "drum")}),
             Concat<ItemSpec>({Pictures("mc", {Coin(5), Coin(5), Coin(5), Coin(1), Coin(1), Coin(1), Coin(10), Coin(5),
                                               Coin(1), Coin(1), Coin(1), Coin(1)}),
                               {Item("color0", One("pencil"))}})));
  return l.Done();
}

}  // namespace catalogue
