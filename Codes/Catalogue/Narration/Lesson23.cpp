// What lesson 23's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The amounts in the texts have to add up: TanMi1_Sd1.mp3 names the price seven, which
// TanMi1_Sd2.mp3 makes as 5 + 1 + 1, and TanMi1_Sd3.mp3 swaps a ten for 5 + 5. A new price in the
// first needs new coins in the second.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will make amounts with coins of one, five and ten."},
    {"Qingjing_Intro.mp3", "Clink, clink! Here are coins of one, five and ten."},
    {"TanMi1_Intro.mp3", "Press the buttons to see how coins make amounts."},
    {"TanMi1_Sd1.mp3", "Look at the price card. It says seven."},
    {"TanMi1_Sd2.mp3", "Five and one and one make seven."},
    {"TanMi1_Sd3.mp3", "A ten coin is the same as two fives."},
    {"TanMi2_Intro.mp3", "Put coins together. How much money did you make?"},
    {"Game1_Intro.mp3",
     "Read the price of each toy. Put the same number on it. Then count the coins and give each toy its purse."},
    {"Game2_Intro.mp3", "What number is on each coin?"},
    {"Game3_Intro.mp3", "Touch the pencil first. Then join each purse to its price."},
    {"Game4_Intro.mp3", "Add up the coins. How much is there?"},
    {"Game5_Intro.mp3", "Touch the pencil. Circle every pile that makes ten."},
    {"Game6_Intro.mp3", "Two five coins. How much money is that?"},
    {"Baobao_Intro.mp3", "Touch the pencil. Circle the coins that make fifteen."},
};

}  // namespace

// The rows are constant, so callers can read them through the returned pointer but not change
// them. The count is 14, with the three numbered sounds as rows of their own.
NarrationTable Lesson23Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
