// What lesson 1's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// File names are the keys, so a renamed sound needs its row renamed too. Rows run from menu and
// scene through explorations and games to the closing screen. TanMi1 also has two numbered sounds,
// counted from 1, and each speaks a whole sum: 10 + 1 = 11 and 10 + 2 = 12.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will count to fifteen, and put the numbers in order."},
    {"Qingjing_Intro.mp3", "Welcome to the toy shop! There are so many toys. Let's count them together."},
    {"TanMi1_Intro.mp3", "Let's make numbers bigger than ten. Press a button."},
    {"TanMi1_Sd1.mp3", "Ten and one make eleven."},
    {"TanMi1_Sd2.mp3", "Ten and two make twelve."},
    {"TanMi2_Intro.mp3", "Take beads from the tray. Make a ten and some more."},
    {"Game1_Intro.mp3", "Let's climb the stairs! Put a number on each step. Start with the smallest."},
    {"Game2_Intro.mp3", "Draw a line from each number to the beads that show it."},
    {"Game3_Intro.mp3", "Count the apples in each bag. Put the bag in the basket with the same number."},
    {"Game4_Intro.mp3", "Touch the pencil first. Then tick every jar that has thirteen sweets."},
    {"Baobao_Intro.mp3", "Count the spots. Put each ladybird on the leaf with its number."},
};

}  // namespace

// The count comes from the array itself, 11 here, so a new row needs no other edit.
NarrationTable Lesson01Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
