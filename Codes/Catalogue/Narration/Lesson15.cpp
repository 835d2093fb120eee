// What lesson 15's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The three TanMi1_Sd texts form one story, told in number order: five children, three more, then
// the sentence 5 + 3 = 8. The last one repeats both parts, so a new number in the first or second
// must also be put into the third.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will tell a story with numbers, and say its sentence."},
    {"Qingjing_Intro.mp3", "Every picture tells a number story. Let's listen to them."},
    {"TanMi1_Intro.mp3", "Press the buttons to hear a story and see its sentence."},
    {"TanMi1_Sd1.mp3", "Five children sit on the bench."},
    {"TanMi1_Sd2.mp3", "Three more children come."},
    {"TanMi1_Sd3.mp3", "Now eight children sit there. Five and three make eight."},
    {"TanMi2_Intro.mp3", "Make a story with the pictures. Then tell it with numbers."},
    {"Game1_Intro.mp3", "How many children play? Write the sentence."},
    {"Game2_Intro.mp3", "Do the birds come or go? Put the right sign. Then write the numbers."},
    {"Game3_Intro.mp3", "Draw a picture that tells four and two make six."},
    {"Game4_Intro.mp3", "One story adds, one story takes away. Write both."},
    {"Game5_Intro.mp3", "Look at each story. Does it add or take away? Write the sentence."},
    {"Game6_Intro.mp3", "Put a number on each basket. Then draw a story of your own."},
    {"Baobao_Intro.mp3", "Add the frogs. Take three away from six. Add the fish. Put the answer on each story."},
};

}  // namespace

// This function is the way to the rows from outside, since the unnamed namespace keeps kRows
// private to this file and lets the other lesson files use the same name. LessonNarration(15)
// calls it from slot 14.
NarrationTable Lesson15Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
