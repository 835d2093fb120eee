// What lesson 16's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game2_Intro.mp3 is written as two literals that the compiler joins with nothing between them.
// The space that ends the first one is therefore part of the text; without it the words would run
// together as "andthe". No comma may stand between the two, or the row would have three values for
// two fields and fail to compile.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will add a number to itself, and then one more."},
    {"Qingjing_Intro.mp3", "Look in the magic mirror! Three ducks become six ducks."},
    {"TanMi1_Intro.mp3", "Press the first button to watch. Press the second to see the sentence."},
    {"TanMi1_Sd1.mp3", "Six and six more."},
    {"TanMi1_Sd2.mp3", "Six and six make twelve. That is a double!"},
    {"TanMi2_Intro.mp3", "Put the same number on both sides. What do you get?"},
    {"Game1_Intro.mp3", "Three and three is a double. Three and four is one more."},
    {"Game2_Intro.mp3",
     "Write the doubles. Touch the pencil and tick the dominoes with a double. Colour the first butterfly red and "
     "the second butterfly blue."},
    {"Game3_Intro.mp3", "Each pair of socks makes seventeen. Which two numbers?"},
    {"Game4_Intro.mp3", "Count the cars in each picture. Write the adding sentence."},
    {"Game5_Intro.mp3", "Draw the same spots on the other wing. Five and five make ten!"},
    {"Game6_Intro.mp3", "Share each number into two equal parts. How many in each part?"},
    {"Game7_Intro.mp3", "Think of the double, then one more."},
    {"Baobao_Intro.mp3", "Double the number. Find the answer card."},
};

}  // namespace

// A joined text still counts as one row, because the division measures whole rows and not
// literals: 14 here.
NarrationTable Lesson16Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
