// What lesson 3's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game1, Game2 and Baobao ask for missing numbers without naming them, so the answer is not given
// away. Game4 does name 12, 14 and 16, the balloons to colour red, and its text would have to
// follow if those balloons changed.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will count on, and find the missing numbers on the line."},
    {"Qingjing_Intro.mp3", "Here is a path of stepping stones. Each stone has a number. Hop along with me!"},
    {"TanMi1_Intro.mp3", "Some numbers ran away from the number line. Put them back in their places."},
    {"TanMi2_Intro.mp3", "Take tiles from the tray. Lay them in a line and let the frog hop."},
    {"Game1_Intro.mp3", "The number line is up the hill. Which numbers are missing? Put them on the flags."},
    {"Game2_Intro.mp3", "Count along the line. Which numbers are missing?"},
    {"Game3_Intro.mp3", "Start at ten and count on. Write a number on each part."},
    {"Game4_Intro.mp3", "Write the numbers on the steps. Then colour the balloons 12, 14 and 16 red."},
    {"Game5_Intro.mp3", "Each animal has a number. Put it on its place on the line."},
    {"Game6_Intro.mp3", "What number comes just after? What comes just before?"},
    {"Baobao_Intro.mp3", "Oh no, three numbers are gone from the ruler. Put them back."},
};

}  // namespace

// kRows has static storage, so the rows are still there after this function returns and a caller
// may keep reading them.
NarrationTable Lesson03Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
