// What lesson 9's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The numbers follow one method, filling up to ten and then adding the rest. The scene has 9 + 1 =
// 10, and the closing screen 10 + 4 = 14. Game1 asks for one dot to fill the frame, which fits a
// frame that already holds nine.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will fill the ten frame first, then add the rest."},
    {"Qingjing_Intro.mp3", "This box holds ten eggs. It has nine. One more makes ten!"},
    {"TanMi1_Intro.mp3", "Press the buttons one after another. See the ten frame fill up."},
    {"TanMi2_Intro.mp3", "Fill a ten frame first. Then put the rest beside it."},
    {"Game1_Intro.mp3", "Draw one dot to fill the ten frame. How many are left over?"},
    {"Game2_Intro.mp3", "Which card fills the frame to ten?"},
    {"Game3_Intro.mp3", "Each frame is full. How many is that? Find the cards."},
    {"Game4_Intro.mp3", "Count each picture. Write the sentences. Which ones make thirteen?"},
    {"Game5_Intro.mp3", "Look at each frame. How many more do we need to make ten?"},
    {"Game6_Intro.mp3", "What do we add to make ten? Put the card in the box."},
    {"Game7_Intro.mp3", "Fill the ten frame first. Then write the sum as ten and some more."},
    {"Baobao_Intro.mp3", "Fill one frame with ten dots. Then draw four more. That makes fourteen!"},
};

}  // namespace

// The rows are constexpr, so every text has to be a compile-time constant and cannot be put
// together at run time.
NarrationTable Lesson09Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
