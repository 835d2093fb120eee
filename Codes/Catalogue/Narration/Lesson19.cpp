// What lesson 19's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will find cubes, balls, cylinders and boxes around us."},
    {"Qingjing_Intro.mp3", "Some toys roll, some toys stack. Let's look at their shapes."},
    {"TanMi1_Intro.mp3", "Is it a ball, a cube, a tin or a box? Put it on the right spot."},
    {"TanMi2_Intro.mp3", "Build a tall tower. Which blocks stack well?"},
    {"Game1_Intro.mp3", "Look at the shadows. Which shape made each one?"},
    {"Game2_Intro.mp3", "Join each thing to the shape it looks like."},
    {"Game3_Intro.mp3", "Things that roll go on the slide. Things that stack go on the shelf."},
    {"Game4_Intro.mp3", "Drag each shape onto its shadow on the board."},
    {"Baobao_Intro.mp3", "Join each thing to its shape. One shape has two friends!"},
};

}  // namespace

NarrationTable Lesson19Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
