// What lesson 11's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// TanMi1's numbered sounds tell one story in three steps and make sense only in order: seven
// cakes, two eaten, five left, so 7 - 2 = 5. Its introduction asks for the buttons in turn for the
// same reason. Taking everything away comes up in Game3 and Game4; Game4 asks about 5 - 5 without
// saying the result.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will take some away, and count what is left."},
    {"Qingjing_Intro.mp3", "Eight birds sit in the tree. Three fly away. How many stay?"},
    {"TanMi1_Intro.mp3", "Press the first button, then the next. Watch the cakes being eaten."},
    {"TanMi1_Sd1.mp3", "Here are seven cakes."},
    {"TanMi1_Sd2.mp3", "We eat two cakes."},
    {"TanMi1_Sd3.mp3", "Five cakes are left. Seven take away two is five."},
    {"TanMi2_Intro.mp3", "Put birds in the tree. Take some away. How many are left?"},
    {"Game1_Intro.mp3", "Touch the pencil. The wind blows three apples down. Cross out three."},
    {"Game2_Intro.mp3", "How many were there? How many went? How many are left?"},
    {"Game3_Intro.mp3", "Take away and write what is left. Which sentence leaves nothing? Put the empty plate there."},
    {"Game4_Intro.mp3", "Five fish. The cat takes all five. How many are left?"},
    {"Game5_Intro.mp3", "Cross out and count. Write the taking-away sentences."},
    {"Game6_Intro.mp3",
     "Touch the pencil and tick six take away four. Then count the sweets in each jar. Put the number on it."},
    {"Baobao_Intro.mp3", "Start with eight. Take some away. What is left?"},
};

}  // namespace

// Gives 14 rows; the three step sounds are ordinary rows among the others, told apart only by
// their names.
NarrationTable Lesson11Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
