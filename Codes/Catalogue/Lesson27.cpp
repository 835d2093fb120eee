/*
 * Puts together a lesson on making pairs and telling odd from even, as one LessonSpec. The linking
 * games list partners next to each other, while the colouring and sorting games rest on the order
 * of the numbers, so moving a picture changes which answer is right. The last game and the closing
 * screen state their rule in the check, since one fixed list in _ans could not hold every right
 * arrangement.
 */
#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson27() {
  LessonBuilder l(27, "Pairs, odd and even", "make pairs; odd and even numbers");
  l.Scene(SharedClass(PlainScene({"A dance where children hold hands in pairs; one is left over.", "Look and listen."}),
                      1));
  l.Explore(ExploreOwn("exchanging animations", {"Socks that pair up, and one odd sock.", "Press the buttons."},
                       {Numeral(1, "button"), Numeral(2, "button"), Numeral(3, "button"), Words("six socks in pairs"),
                        Words("the pairs counted"), Words("seven socks, one left over")}));
  l.Building(BuildingScreen(
      {"A tray of seven animals.", "Make pairs."},
      Tanmi3({.btnCount = 7, ._limits = Repeat(1, 7), ._scales = {5, 4}, .rotateTri = -1, ._isSetTop = false}),
      Things({"cat", "cat", "dog", "dog", "duck", "duck", "frog"})));
  l.Game(Screen(
      "linking", {LinkSingle({.answer = Pairs(12)})}, Single(),
      {"Six pairs of mittens, mixed up; each mitten shows a number.", "Join each mitten to its partner."},
      Pictures("btn", {Numeral(1, "mitten"), Numeral(1, "mitten"), Numeral(2, "mitten"), Numeral(2, "mitten"),
                       Numeral(3, "mitten"), Numeral(3, "mitten"), Numeral(4, "mitten"), Numeral(4, "mitten"),
                       Numeral(5, "mitten"), Numeral(5, "mitten"), Numeral(6, "mitten"), Numeral(6, "mitten")})));
  // _ans holds an index into _colors for each house. House 1 is at place 0 and gets 0, red; house
  // 2 is at place 1 and gets 1, blue, and so on in turn up to 8.
  l.Game(Screen(
      "colouring",
      {Color2(
          {._btnName = "btn", .btnCount = 8, ._colors = {0xFF0000, 0x0000FF}, ._ans = Ints{0, 1, 0, 1, 0, 1, 0, 1}})},
      Single(), {"Eight number houses 1 to 8.", "Colour odd numbers red and even numbers blue."},
      Pictures("btn", {Numeral(1, "house"), Numeral(2, "house"), Numeral(3, "house"), Numeral(4, "house"),
                       Numeral(5, "house"), Numeral(6, "house"), Numeral(7, "house"), Numeral(8, "house")})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Eight shoes in four pairs; each shoe shows a number.", "Join the pairs of shoes."},
                Pictures("btn", {Numeral(1, "shoe"), Numeral(1, "shoe"), Numeral(2, "shoe"), Numeral(2, "shoe"),
                                 Numeral(3, "shoe"), Numeral(3, "shoe"), Numeral(4, "shoe"), Numeral(4, "shoe")})));
  // The check lists one set of allowed cards for each slot. Slots 0 to 2, the odd row, take cards
  // 7 to 13, which show the odd numbers 1 to 13; slots 3 to 6, the even row, take cards 0 to 6,
  // which show 2 to 14. Cards may thus stand in any order within a row. The even cards must stay
  // listed before the odd ones for these ranges to hold.
  l.Game(Screen(
      "slot filling, answer sets", {DragFill2({._ans = Range(0, 6), ._btnCount = 14})},
      Single(0, "Check2",
             Value({Range(7, 13), Range(7, 13), Range(7, 13), Range(0, 6), Range(0, 6), Range(0, 6), Range(0, 6)})),
      {"Fourteen cards: seven with even numbers, seven with odd; an odd row of 3 and an even row of 4.",
       "Put odd cards in the odd row and even cards in the even row."},
      Concat<ItemSpec>(
          {Pictures("btn", {Numeral(2), Numeral(4), Numeral(6), Numeral(8), Numeral(10), Numeral(12), Numeral(14),
                            Numeral(1), Numeral(3), Numeral(5), Numeral(7), Numeral(9), Numeral(11), Numeral(13)}),
           Pictures("area", {Words("odd row"), Words("odd row"), Words("odd row"), Words("even row"), Words("even row"),
                             Words("even row"), Words("even row")})})));
  // _ans is empty because no pen is tied to a particular pair. The check names socks 0 and 1, 2
  // and 3, 4 and 5 as pairs and sock 6 as the one left over; three pens match three pairs.
  l.Baobao(Screen(
      "pen stamping", {JumpPen({._btnCount = 7, ._colorCount = 3, ._ans = {}})},
      Own("pen pairs", {{"pairs", {{0, 1}, {2, 3}, {4, 5}}}, {"unstamped", {6}}}),
      {"Seven socks on a line and three pens.", "Colour three pairs, each pair with its own pen; one sock stays."},
      Concat<ItemSpec>({Pictures("btn", Repeat(One("sock"), 7)), {Item("penBoard", Some("pen"))}})));
  return l.Done();
}

}  // namespace catalogue
