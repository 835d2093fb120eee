// What lesson 7's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Ten and six runs through the menu, the scene, Game1 and Game3, and Game3 also turns it round to
// six and ten. No text says sixteen, which is left for the child to find.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will add ten and a number, like ten and six."},
    {"Qingjing_Intro.mp3", "The baker has a tray of ten buns and six more. How many buns?"},
    {"TanMi1_Intro.mp3", "Take numbers from the tray. Put ten and a number together."},
    {"TanMi2_Intro.mp3", "Take a tray of ten and some buns. How many did you make?"},
    {"Game1_Intro.mp3", "Ten buns and six buns. Write the adding sentence. You can start with either part."},
    {"Game2_Intro.mp3", "Add ten and the number. Put the answer card on the sum."},
    {"Game3_Intro.mp3", "Ten and six. Six and ten. Are the answers the same?"},
    {"Game4_Intro.mp3", "What is missing? Find the card that fits."},
    {"Game5_Intro.mp3", "Add the ten. Write each answer."},
    {"Game6_Intro.mp3", "Each time ten and a little more. Write the sentences."},
    {"Baobao_Intro.mp3", "Add ten and the number. Put the answer card on each sum."},
};

}  // namespace

// File names such as Baobao_Intro.mp3 come back in other lessons' tables, so it takes both the
// lesson and the name to pick out one text.
NarrationTable Lesson07Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
