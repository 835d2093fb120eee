// What lesson 5's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// Game3's text is two string literals side by side, which the compiler joins into one. The space
// at the end of the first keeps the words apart; without it the text would read "feweror the
// same". A comma between the two would make the second a separate initialiser of the row.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will find which group has more, and which has fewer."},
    {"Qingjing_Intro.mp3", "Are there enough cups for every child? Press the buttons to find out."},
    {"TanMi1_Intro.mp3", "Which group has more? Press a button to match them up."},
    {"TanMi2_Intro.mp3", "Build two towers. Which one is taller? Which has more cubes?"},
    {"Game1_Intro.mp3", "Which plate has more strawberries? Tick it."},
    {"Game2_Intro.mp3", "Touch the pencil. Then circle the pairs with the same number."},
    {"Game3_Intro.mp3",
     "Count the hats, the ducks and the pens. Put the number on each group. Then put the sign between: more, fewer "
     "or the same."},
    {"Game4_Intro.mp3",
     "Four children need hats. Colour four hats, one for each child. Then tick the box with more crayons."},
    {"Baobao_Intro.mp3", "Find two groups with the same number and join them."},
};

}  // namespace

// Counts 9 rows; the joined literals of Game3 belong to one row and add nothing.
NarrationTable Lesson05Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
