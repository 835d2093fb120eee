// What lesson 4's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game7's numbered sounds start at 0, and sound n says ten and 2n + 1. For n = 3 that is ten and
// seven, which make seventeen. The five texts together cover the odd numbers from 11 to 19. A new
// sound in the middle would shift the numbers after it, and the file names with them.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will see that ten and seven make seventeen."},
    {"Qingjing_Intro.mp3", "The farmer ties ten sticks together. A bundle of ten and some more!"},
    {"TanMi1_Intro.mp3", "Press the button. Watch ten sticks become one bundle."},
    {"TanMi2_Intro.mp3", "Take a bundle and some sticks. What number did you make?"},
    {"Game1_Intro.mp3", "Colour the first ten beads red. Colour the last two blue. Ten and two make twelve!"},
    {"Game2_Intro.mp3", "Look at the bundle and the sticks. Which number is it?"},
    {"Game3_Intro.mp3", "Ten sticks and seven sticks. How many altogether? Write the sentence."},
    {"Game4_Intro.mp3",
     "How many more than ten? Put in the numbers. Then touch the pencil and tick the bundle of ten."},
    {"Game5_Intro.mp3", "Each number is a ten and some ones. How many ones?"},
    {"Game6_Intro.mp3", "A ten and some more. Write the sentence for each picture."},
    {"Game7_Intro.mp3", "Press a button. See the picture and hear its number."},
    {"Game7_Sd0.mp3", "Ten and one make eleven."},
    {"Game7_Sd1.mp3", "Ten and three make thirteen."},
    {"Game7_Sd2.mp3", "Ten and five make fifteen."},
    {"Game7_Sd3.mp3", "Ten and seven make seventeen."},
    {"Game7_Sd4.mp3", "Ten and nine make nineteen."},
    {"Baobao_Intro.mp3", "Each parcel holds ten and some more. Label it!"},
};

}  // namespace

// Gives 17 rows: the menu, the scene, two explorations, seven games, five numbered sounds and the
// closing screen.
NarrationTable Lesson04Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
