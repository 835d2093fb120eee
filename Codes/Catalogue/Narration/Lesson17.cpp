// What lesson 17's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game2_Intro.mp3 gives one colour to each of the four shapes and leaves the star white, so its
// wording has to follow any change to those colours. Its two literals form one text, and the space
// after "star" keeps the last words apart.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will find circles, squares, triangles and rectangles."},
    {"Qingjing_Intro.mp3", "This town is full of shapes! Press a button to find them."},
    {"Qingjing_Sd1.mp3", "Doors and books are rectangles. They have two long sides and two short sides."},
    {"TanMi1_Intro.mp3", "Move the shapes. Press the arrow to turn one. Is it still the same shape?"},
    {"TanMi2_Intro.mp3", "Take shapes from the tray and make a picture."},
    {"Game1_Intro.mp3", "Find the outline that fits each shape."},
    {"Game2_Intro.mp3",
     "Colour every circle red, every square yellow, every triangle blue and every rectangle green. Leave the star "
     "white."},
    {"Game3_Intro.mp3", "Colour the windows. Then put the triangle roof and the rectangle door in place."},
    {"Game4_Intro.mp3", "Which shape is each thing? Join them."},
    {"Baobao_Intro.mp3", "Put every shape piece in its hole to build the robot."},
};

}  // namespace

// The size is worked out at compile time, so the call does no counting; it fills in the row
// pointer and the count of 10.
NarrationTable Lesson17Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
