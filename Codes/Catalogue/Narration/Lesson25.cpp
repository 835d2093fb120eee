// What lesson 25's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will read and set the clock at whole hours."},
    {"Qingjing_Intro.mp3", "Click the picture to see what happens next in the day."},
    {"TanMi1_Intro.mp3", "When the long hand points up to twelve, it is something o'clock."},
    {"TanMi2_Intro.mp3", "Put the hands on the clock. Turn them to show a time."},
    {"Game1_Intro.mp3", "Read each clock. Put the time card under it."},
    {"Game2_Intro.mp3", "What time is it? Join them."},
    {"Game3_Intro.mp3", "Draw the long hand up to twelve and the short hand to two."},
    {"Game4_Intro.mp3", "Look at the park. Tell a grown-up what time each clock shows."},
    {"Baobao_Intro.mp3", "When do we do it? Join each picture to its clock."},
};

}  // namespace

NarrationTable Lesson25Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
