// What lesson 8's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The four TanMi1 sounds are different ways to one total: 12 + 5, 13 + 4, 11 + 6 and 14 + 3 all
// make 17. If a start goes up by one, its hop has to go down by one. The scene and Game1 use 12
// and 5 again but ask for the total instead of saying it.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will add numbers up to twenty, like twelve and five."},
    {"Qingjing_Intro.mp3", "Twelve children ride the bus. Five more get on. How many now?"},
    {"TanMi1_Intro.mp3", "Press a button. Watch the rabbit hop along the number line."},
    {"TanMi1_Sd1.mp3", "Start at twelve. Hop five. We land on seventeen."},
    {"TanMi1_Sd2.mp3", "Start at thirteen. Hop four. We land on seventeen."},
    {"TanMi1_Sd3.mp3", "Start at eleven. Hop six. We land on seventeen."},
    {"TanMi1_Sd4.mp3", "Start at fourteen. Hop three. Seventeen again!"},
    {"TanMi2_Intro.mp3", "Put children on the bus. How many are riding?"},
    {"Game1_Intro.mp3", "Twelve children on the bus. Five more at the stop. How many in all? Write the sentence."},
    {"Game2_Intro.mp3", "Add the fish. Add the shells. You may start with either part."},
    {"Game3_Intro.mp3", "Count the books on each shelf. Write the adding sentence."},
    {"Game4_Intro.mp3", "Draw a line from each sum to its answer. Then put the right cards in the boxes."},
    {"Game5_Intro.mp3", "Count the marbles in each bag. Write the adding sentences."},
    {"Game6_Intro.mp3", "Count the two groups in each picture. Write the sentence. You can start with either group."},
    {"Game7_Intro.mp3", "Work out each sum. Tie the balloon with the answer to it."},
    {"Game8_Intro.mp3", "The answers are there. Can you find two numbers that add up to each one?"},
    {"Baobao_Intro.mp3", "Add ten and the number. Put the answer card on each sum."},
};

}  // namespace

// Returns 17 rows, four of them numbered sounds. The name kRows does not clash with the other
// lessons' arrays because it sits in an unnamed namespace.
NarrationTable Lesson08Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
