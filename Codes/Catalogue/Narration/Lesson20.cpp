// What lesson 20's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will find what comes next in a pattern."},
    {"Qingjing_Intro.mp3", "Red, yellow, red, yellow. Can you see the patterns?"},
    {"TanMi1_Intro.mp3", "Look at the pattern card. Colour each flower the same way."},
    {"TanMi2_Intro.mp3", "Make a pattern. What comes next? And next?"},
    {"Game1_Intro.mp3", "Colour the beads to make your own pattern. Leave the gaps white."},
    {"Game2_Intro.mp3", "Colour the tiles: red, green, red, green. Then make a pattern with the shapes."},
    {"Game3_Intro.mp3", "Make the quilt pretty. Choose your colours and make a pattern."},
    {"Game4_Intro.mp3", "Look at the row. Draw the next three shapes."},
    {"Baobao_Intro.mp3", "Choose a stamp colour. Stamp each flower like the card."},
};

}  // namespace

NarrationTable Lesson20Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
