#include "Forms.h"
#include "LessonList.h"

namespace catalogue {

using namespace build;

LessonSpec Lesson02() {
  LessonBuilder l(2, "Numbers 16 to 20", "count objects to 20; match numerals and dot cards; order 16 to 20");
  l.Objectives("We will count to twenty, and match numbers with dots.");
  l.Scene(InertScene({"A birthday party with 16 balloons, 18 cupcakes and 20 candles.", "Look and listen.",
                      "It is a party! Look at all the balloons and cupcakes. Can you count up to twenty?"}));
  l.Explore(ExploreOwn(
      "two play buttons",
      {"Two ten frames filling up with counters.", "Press the buttons and watch.",
       "Press a button. Watch the ten frames fill up."},
      {"button: make sixteen", "button: make twenty", "ten frames fill to 16", "ten frames fill to 20"}, {}));
  l.Building(
      BuildingScreen({"A tray of number tiles 16 to 20, dot cards and counters.", "Build numbers up to twenty.",
                      "Take counters and cards from the tray. Show a number up to twenty."},
                     Tanmi3({.btnCount = 30,
                             ._limits = Concat<int>({{20, 20}, Repeat(1, 25), {5, 5, 5}}),
                             ._scales = {5, 2},
                             .rotateTri = -1,
                             ._isSetTop = false}),
                     Concat<std::string>({Texts{"red counter", "blue counter"}, Texts(25, "dot card or number tile"),
                                          Texts{"ten frame", "bead", "star"}})));
  l.Game(
      Screen("linking", {LinkSingle({.answer = Pairs(12)})}, Single(),
             {"Six numerals 15 to 20 and six dot cards.", "Join each number to its dot card.",
              "Count the dots. Draw a line from each number to its card."},
             Pictures("btn", {"numeral 16", "dot card 16", "numeral 18", "dot card 18", "numeral 20", "dot card 20",
                              "numeral 15", "dot card 15", "numeral 19", "dot card 19", "numeral 17", "dot card 17"})));
  l.Game(Screen(
      "multiple linking and copied numbers",
      {LinkMulti({.answer = {{1, 2, 3, 4}, {0}, {0}, {0}, {}, {}, {}, {}, {}}}),
       NumCopy({.btnName = "Btn",
                ._areaName = "Area",
                .btnNums = Range(15, 19),
                ._limits = Repeat(4, 5),
                ._ans = {15, 16, 17, 18, 19, 18, 17, 16}})},
      AllOf({Call(0), Call(1)}),
      {"The numeral 18 with eight pictures; four of them show eighteen. Below, eight boxes of shells.",
       "Join 18 to every picture of eighteen. Then count the shells in each box.",
       "Find every picture that shows eighteen and join it to the number. Then count the shells and "
       "write how many."},
      Concat<ItemSpec>(
          {Pictures("btn", {"numeral 18", "18 dots", "frame with 18", "18 beads", "ten stars and 8 stars", "16 dots",
                            "17 beads", "20 dots", "19 stars"}),
           Pictures("Area", {"box of 15 shells", "box of 16 shells", "box of 17 shells", "box of 18 shells",
                             "box of 19 shells", "box of 18 shells", "box of 17 shells", "box of 16 shells"})})));
  l.Game(Screen(
      "numbered slot filling",
      {DragFillNum({.btnNums = Labels({17, 20, 16, 19, 18}), ._ans = Labels({20, 19, 18, 17, 16})})}, Single(),
      {"Five number cards 16 to 20 and a slide with five places.", "Put the numbers on the slide from big to small.",
       "Let's go down the slide! Start with the biggest number."},
      Pictures("area", {"top of the slide", "place 2", "place 3", "place 4", "bottom of the slide"})));
  l.Game(Screen("linking", {LinkSingle({.answer = Pairs(8)})}, Single(),
                {"Four numerals 16 to 19 and four trains of cubes.", "Join each number to its train.",
                 "How many cubes in each train? Join the train to its number."},
                Pictures("btn", {"numeral 17", "train of 17 cubes", "numeral 19", "train of 19 cubes", "numeral 16",
                                 "train of 16 cubes", "numeral 18", "train of 18 cubes"})));
  l.Game(DrawingGame({"A drawing board and a card with the number 17.", "Draw seventeen dots.",
                      "Take a pen. Draw seventeen dots. Count them as you go."}));
  l.Baobao(Inert(
      Screen("numbered slot filling",
             {DragFillNum({.btnNums = Labels({16, 17, 18, 19, 20}), ._ans = Labels({18, 16, 20, 17, 19})})}, Single(),
             {"Five birthday cakes with 18, 16, 20, 17 and 19 candles, and five number cards.",
              "Put the right number on each cake.", "Count the candles on each cake. Put its number in front of it."},
             Pictures("area", {"cake with 18 candles", "cake with 16 candles", "cake with 20 candles",
                               "cake with 17 candles", "cake with 19 candles"})),
      {"btnNext", "btnPrev"}));
  return l.Done();
}

}  // namespace catalogue
