// What lesson 26's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will compare lengths, and put things in order."},
    {"Qingjing_Intro.mp3", "Which flower is taller? Which snake is longer? Let's compare!"},
    {"TanMi1_Intro.mp3", "Press a button. Watch things grow and compare them."},
    {"TanMi1_Sd1.mp3", "Line them up at the start. The red pencil is longer."},
    {"TanMi1_Sd2.mp3", "The flower grows taller and taller."},
    {"TanMi2_Intro.mp3", "Put the sticks in order from short to long."},
    {"Game1_Intro.mp3", "Touch the pencil. Tick the longest ribbon."},
    {"Game2_Intro.mp3", "The giraffe needs the tall box. The mouse fits the short box."},
    {"Game3_Intro.mp3", "Put the shortest tower first and the tallest last."},
    {"Game4_Intro.mp3", "Draw a line that is longer than this one."},
    {"Baobao_Intro.mp3", "Who is tallest? Put each child at the right mark."},
};

}  // namespace

NarrationTable Lesson26Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
