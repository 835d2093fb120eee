// What lesson 10's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game4 and Game7 teach the same order, the pair that makes ten first and the third number after.
// In Game7 that is 6 + 4 = 10, then 10 + 3 = 13. Game2 also aims at thirteen but has more than one
// right answer, so its text names no balloons.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will add three numbers, one after the other."},
    {"Qingjing_Intro.mp3", "Three baskets! Let's add them one after another."},
    {"TanMi1_Intro.mp3", "Press a button to see the cars added in two steps."},
    {"TanMi2_Intro.mp3", "Put some fruit in three baskets. How many altogether?"},
    {"Game1_Intro.mp3", "Add the apples, the pears and the plums. Write the sentence."},
    {"Game2_Intro.mp3", "Find balloons that add up to thirteen. Colour them. There is more than one way!"},
    {"Game3_Intro.mp3", "Which three numbers add up to each answer?"},
    {"Game4_Intro.mp3", "Find the two numbers that make ten. Then add the last one."},
    {"Game5_Intro.mp3", "Add three groups each time. Write the sentences."},
    {"Game6_Intro.mp3", "Colour each kite like its tail. Then add three numbers for each sum."},
    {"Game7_Intro.mp3", "Add six and four first. Then add three."},
    {"Baobao_Intro.mp3", "Put a number in each small box. The big box shows them all added up."},
};

}  // namespace

// The 12 rows are one for the menu and one for each of 11 screens.
NarrationTable Lesson10Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
