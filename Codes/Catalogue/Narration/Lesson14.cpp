// What lesson 14's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The texts lean on one number family, 10 + 7 = 17 and 7 + 10 = 17, so Qingjing_Intro.mp3, both
// TanMi1_Sd texts and Game5_Intro.mp3 should change together. The words of Baobao_Intro.mp3 stand
// in lesson 28's table as well, as a separate literal: rewording one leaves the other as it was.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will see that the parts can swap places, and the whole stays the same."},
    {"Qingjing_Intro.mp3", "Ten red marbles and seven blue. Seven and ten, or ten and seven: always seventeen!"},
    {"TanMi1_Intro.mp3", "Press a button. Read the picture the other way round."},
    {"TanMi1_Sd1.mp3", "Ten and seven make seventeen."},
    {"TanMi1_Sd2.mp3", "Seven and ten make seventeen too."},
    {"TanMi2_Intro.mp3", "Make seventeen with red and blue marbles. Swap them round!"},
    {"Game1_Intro.mp3", "Count the marbles in each group. Write the sentence. You may start with either group."},
    {"Game2_Intro.mp3", "Ten, five and fifteen are a family. Write two adding and two taking-away sentences."},
    {"Game3_Intro.mp3", "Pick one story. Put in the first number, the one that joins or goes, and the answer."},
    {"Game4_Intro.mp3", "Follow the colours. Do swapped parts give the same answer?"},
    {"Game5_Intro.mp3", "Seven, ten and seventeen. Write the whole family."},
    {"Game6_Intro.mp3", "Count the two groups in each picture. Write the sentence. Either group may come first."},
    {"Game7_Intro.mp3", "Find the sum with the same parts swapped round."},
    {"Game8_Intro.mp3", "Find two sums with the same parts. Join them with a line."},
    {"Baobao_Intro.mp3", "Six and four make ten. Seven take away three. Put the cards in the boxes."},
};

}  // namespace

// Only a pointer and a count are handed out, no copy of the rows. The array and its literals live
// as long as the program, so the caller may keep the table and has nothing to free.
NarrationTable Lesson14Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
