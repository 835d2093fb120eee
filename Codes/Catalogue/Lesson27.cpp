#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson27() {
  LessonBuilder l(27, "Pairs, odd and even", "make pairs; odd and even numbers");
  l.Objectives("We will make pairs, and find odd and even numbers.");
  l.Scene(SharedClass(PlainScene({"A dance where children hold hands in pairs; one is left over.", "Look and listen.",
                                  "Everyone finds a partner. Is anyone left over?"}),
                      1));
  l.Explore(ExploreOwn(
      "exchanging animations",
      {"Socks that pair up, and one odd sock.", "Press the buttons.",
       "Press the buttons. Watch the socks find their pairs."},
      {"button 1", "button 2", "button 3", "six socks in pairs", "the pairs counted", "seven socks, one left over"},
      {"Six socks make three pairs.", "Count the pairs: one, two, three.",
       "Seven socks. One has no partner. Seven is odd."}));
  l.Building(BuildingScreen(
      {"A tray of seven animals.", "Make pairs.", "Put the animals in pairs. Is one left over?"},
      Tanmi3({.btnCount = 7, ._limits = Repeat(1, 7), ._scales = {5, 4}, .rotateTri = -1, ._isSetTop = false}),
      Texts(7, "animal")));
  l.Game(Screen(
      "linking", {LinkSingle({.answer = Pairs(12)})}, Single(),
      {"Six pairs of mittens, mixed up; each mitten shows a number.", "Join each mitten to its partner.",
       "Find the two mittens with the same number. Join them."},
      Pictures("btn", {"mitten 1", "mitten 1", "mitten 2", "mitten 2", "mitten 3", "mitten 3", "mitten 4", "mitten 4",
                       "mitten 5", "mitten 5", "mitten 6", "mitten 6"})));
  l.Game(Screen(
      "colouring",
      {Color2(
          {._btnName = "btn", .btnCount = 8, ._colors = {0xFF0000, 0x0000FF}, ._ans = Ints{0, 1, 0, 1, 0, 1, 0, 1}})},
      Single(),
      {"Eight number houses 1 to 8.", "Colour odd numbers red and even numbers blue.",
       "One, three, five, seven are odd: colour them red. Two, four, six, eight are even: colour them blue."},
      Pictures("btn", {"house 1", "house 2", "house 3", "house 4", "house 5", "house 6", "house 7", "house 8"})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Eight shoes in four pairs; each shoe shows a number.", "Join the pairs of shoes.",
                 "Find the two shoes with the same number. Join them."},
                Pictures("btn", {"shoe 1", "shoe 1", "shoe 2", "shoe 2", "shoe 3", "shoe 3", "shoe 4", "shoe 4"})));
  l.Game(Screen(
      "slot filling, answer sets", {DragFill2({._ans = Range(0, 6), ._btnCount = 14})},
      Single(0, "Check2",
             Value({Range(7, 13), Range(7, 13), Range(7, 13), Range(0, 6), Range(0, 6), Range(0, 6), Range(0, 6)})),
      {"Fourteen cards: seven with even numbers, seven with odd; an odd row of 3 and an even row of 4.",
       "Put odd cards in the odd row and even cards in the even row.",
       "Is the number odd or even? Put it in the right row."},
      Concat<ItemSpec>({Pictures("btn", {"2", "4", "6", "8", "10", "12", "14", "1", "3", "5", "7", "9", "11", "13"}),
                        Pictures("area", {"odd row", "odd row", "odd row", "even row", "even row", "even row",
                                          "even row"})})));
  l.Baobao(Screen(
      "pen stamping", {JumpPen({._btnCount = 7, ._colorCount = 3, ._ans = {}})},
      Own("pen pairs", {{"pairs", {{0, 1}, {2, 3}, {4, 5}}}, {"unstamped", {6}}}),
      {"Seven socks on a line and three pens.", "Colour three pairs, each pair with its own pen; one sock stays.",
       "Pick a pen and colour two socks the same. Use a new pen for each pair. Leave the last sock."},
      Concat<ItemSpec>({Pictures("btn", Texts(7, "sock")), {Item("penBoard", "pens")}})));
  return l.Done();
}

}  // namespace catalogue
