// What lesson 18's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will make pictures and puzzles from shapes."},
    {"Qingjing_Intro.mp3", "Move the pieces around. Turn them with the arrow. What can you make?"},
    {"TanMi1_Intro.mp3", "Press the buttons to see the house built one step at a time."},
    {"TanMi2_Intro.mp3", "Take shapes from the tray. Build a house, a boat or a rocket!"},
    {"Game1_Intro.mp3", "Move and turn the shapes to make a boat."},
    {"Game2_Intro.mp3", "Move and turn the triangles to make a fish."},
    {"Game3_Intro.mp3", "Can you make a house? Put the triangle on top for the roof."},
    {"Game4_Intro.mp3", "Make a rocket. Turn the pieces until they fit."},
    {"Baobao_Intro.mp3", "Move and turn the three shapes. Make anything you like."},
};

}  // namespace

NarrationTable Lesson18Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
