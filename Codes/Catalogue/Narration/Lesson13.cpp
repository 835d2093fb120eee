// What lesson 13's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// TanMi1_Sd1.mp3 to TanMi1_Sd5.mp3 tell one sum in steps, so a changed number in one has to be
// carried through the others: 13 less 3 is 10, and 10 less 6 is 4. The 3 and the 6 together are
// the nine named in TanMi1_Intro.mp3.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will take away in two steps, down to ten and then more."},
    {"Qingjing_Intro.mp3", "Thirteen lollipops. We want to take nine. Let's go back to ten first."},
    {"TanMi1_Intro.mp3", "Press the buttons in order. See how we take nine away."},
    {"TanMi1_Sd1.mp3", "Here are thirteen counters."},
    {"TanMi1_Sd2.mp3", "First take away three."},
    {"TanMi1_Sd3.mp3", "Now we have ten."},
    {"TanMi1_Sd4.mp3", "Take away six more."},
    {"TanMi1_Sd5.mp3", "Four are left. Thirteen take away nine is four."},
    {"TanMi2_Intro.mp3", "Fill a box of ten and some more. Then take some away."},
    {"Game1_Intro.mp3", "Touch the pencil. Cross out nine pears, starting from the end."},
    {"Game2_Intro.mp3", "Thirteen crayons. Take one group away. How many are left?"},
    {"Game3_Intro.mp3", "Twelve ducks. Eight fly away. How many are left? Write the sentence."},
    {"Game4_Intro.mp3", "First take back to ten. Then take away the rest."},
    {"Game5_Intro.mp3", "What is left? Sometimes nothing is left. That is zero."},
    {"Game6_Intro.mp3", "Go back to ten, then take the rest. Find each answer."},
    {"Game7_Intro.mp3", "Take away through ten. Write each sentence."},
    {"Baobao_Intro.mp3", "Take away. Put the answer card on each sum."},
};

}  // namespace

// The division gives the row count only while kRows is a real array whose size is visible here;
// through a pointer it would measure the pointer instead. The 17 rows give a count of 17.
NarrationTable Lesson13Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
