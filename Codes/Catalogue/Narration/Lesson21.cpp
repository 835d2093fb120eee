// What lesson 21's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// TanMi1_Intro.mp3 has the same words as in lesson 20's table, but each table holds its own
// literal, so a rewording has to be made in both if they are to stay alike. Game1_Intro.mp3 shares
// out twelve toys: 4, 5 and 3.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will sort things into groups, and count each group."},
    {"Qingjing_Intro.mp3", "What a mess! Let's sort the toys into groups."},
    {"TanMi1_Intro.mp3", "Look at the pattern card. Colour each flower the same way."},
    {"TanMi2_Intro.mp3", "Put the toys in boxes. Which toys go together?"},
    {"Game1_Intro.mp3", "Put four toys in the first box, five in the next and three in the last."},
    {"Game2_Intro.mp3", "The dog, cat, bird and bee have a home each. The fish all go in the pond."},
    {"Game3_Intro.mp3", "Colour every fruit. Leave the toys white."},
    {"Game4_Intro.mp3", "Count each group. Then touch the pencil and circle the red group."},
    {"Game5_Intro.mp3", "Touch the pencil. Circle every animal that can fly."},
    {"Game6_Intro.mp3", "Touch the pencil. In each row, circle the one that does not belong."},
    {"Baobao_Intro.mp3", "Colour all the balls one colour, all the cars another. Every kind gets its own colour."},
};

}  // namespace

// The braces fill rows and then count, in the order NarrationTable declares them. With 11 rows, a
// loop over the result ends at kRows + 11.
NarrationTable Lesson21Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
