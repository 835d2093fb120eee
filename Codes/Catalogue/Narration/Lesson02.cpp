// What lesson 2's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// This lesson has introductions only and no numbered sounds. Game2 sets two tasks in one text,
// first joining the pictures of eighteen and then counting shells, so its row runs over two source
// lines but is still one entry.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will count to twenty, and match numbers with dots."},
    {"Qingjing_Intro.mp3", "It is a party! Look at all the balloons and cupcakes. Can you count up to twenty?"},
    {"TanMi1_Intro.mp3", "Press a button. Watch the ten frames fill up."},
    {"TanMi2_Intro.mp3", "Take counters and cards from the tray. Show a number up to twenty."},
    {"Game1_Intro.mp3", "Count the dots. Draw a line from each number to its card."},
    {"Game2_Intro.mp3",
     "Find every picture that shows eighteen and join it to the number. Then count the shells and write how many."},
    {"Game3_Intro.mp3", "Let's go down the slide! Start with the biggest number."},
    {"Game4_Intro.mp3", "How many cubes in each train? Join the train to its number."},
    {"Game5_Intro.mp3", "Take a pen. Draw seventeen dots. Count them as you go."},
    {"Baobao_Intro.mp3", "Count the candles on each cake. Put its number in front of it."},
};

}  // namespace

// Dividing the size of the array by the size of its first row gives 10. This works only while
// kRows is seen as an array; through a pointer the result would be wrong.
NarrationTable Lesson02Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
