// What lesson 12's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Each row pairs a sound file name with its words. The same names come back in the other lessons'
// tables, so a name picks out a text only together with its lesson. Numbers inside one text must
// agree with each other: in Qingjing_Intro.mp3, seventeen less seven leaves ten.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will take away from numbers like seventeen."},
    {"Qingjing_Intro.mp3", "The shop has seventeen cars. Seven are sold. Ten are left!"},
    {"TanMi1_Intro.mp3", "Press the button to see what is left after taking away seven."},
    {"TanMi2_Intro.mp3", "Park some cars. Drive some away. How many are left?"},
    {"Game1_Intro.mp3", "Twenty shells. Take one group away. What is left?"},
    {"Game2_Intro.mp3", "Take a pen. Cross out four circles. How many are left?"},
    {"Game3_Intro.mp3", "Seventeen ducks. Seven swim away. How many are left? Write the sentence."},
    {"Game4_Intro.mp3", "Write what you take away and what is left."},
    {"Game5_Intro.mp3", "Take away the ones. Write the sentences."},
    {"Game6_Intro.mp3", "Count back with the rocket: nineteen, eighteen ... down to one!"},
    {"Game7_Intro.mp3", "Touch the pencil. Circle every sentence that is true."},
    {"Game8_Intro.mp3", "Touch the pencil. Tick every card that leaves ten."},
    {"Baobao_Intro.mp3", "Take away and find the answer card."},
};

}  // namespace

// The count comes from the array itself, so a new row needs no other edit; the 13 rows here give a
// count of 13, and end() points just past Baobao_Intro.mp3.
NarrationTable Lesson12Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
