// What lesson 24's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// TanMi1_Sd1.mp3 holds price, payment and change in one text, so the three must agree: 10 less 8
// gives 2 back. In Baobao_Intro.mp3 two literals make one text, and the space after "prices"
// separates it from "on". The words of TanMi1_Intro.mp3 are also in lesson 16's table, as a
// separate copy.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will read prices, pay with coins, and get change."},
    {"Qingjing_Intro.mp3", "Let's go shopping! Every toy has a price."},
    {"TanMi1_Intro.mp3", "Press the first button to watch. Press the second to see the sentence."},
    {"TanMi1_Sd1.mp3", "The ball costs eight. We pay with ten. We get two back."},
    {"TanMi2_Intro.mp3", "Put prices on the toys. Who wants to buy?"},
    {"Game1_Intro.mp3", "Read the coins under each toy and write its price. Then tidy the basket and the bag."},
    {"Game2_Intro.mp3", "Count the coins beside each toy. Put its price."},
    {"Game3_Intro.mp3", "Count the coins for each thing. Write its price."},
    {"Game4_Intro.mp3", "The toy costs nine. We pay ten. How much do we get back?"},
    {"Game5_Intro.mp3", "You have ten. Touch the pencil and circle what you can buy."},
    {"Game6_Intro.mp3",
     "Count the coins in each purse. Join it to the toy with the same price. Then draw your own shopping list."},
    {"Baobao_Intro.mp3",
     "Touch the pencil. Pick coins for seven from the first tray and for eight from the second. Then put the prices "
     "on the toys."},
};

}  // namespace

// Rows that spread over several source lines still count once each, so the result has 12 rows,
// however the texts are wrapped.
NarrationTable Lesson24Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
