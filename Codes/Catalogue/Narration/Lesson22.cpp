// What lesson 22's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// TanMi1_Intro.mp3 is a single literal moved to its own line, while Game3_Intro.mp3 is two
// literals joined into one text; the space after the last "the" of the first part belongs to the
// spoken sentence. That text asks for 0, 1 and 3 things, from left to right.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will say where things are: left, right, above, below and between."},
    {"Qingjing_Intro.mp3", "Where is the bear? On top! Where is the ball? Between the dolls."},
    {"TanMi1_Intro.mp3",
     "Move the toys. Put the teddy next to the ball. Put the car above the boat. Where else can they go?"},
    {"TanMi2_Intro.mp3", "Make a room. Put things above, below and next to each other."},
    {"Game1_Intro.mp3", "Put the ball on the left side of the box."},
    {"Game2_Intro.mp3", "Each place shows a toy. Its twin may go there too. Fill the shelf!"},
    {"Game3_Intro.mp3",
     "Leave the left box empty. Put one in the middle and three on the right. Then paint the left star red and the "
     "middle star blue."},
    {"Game4_Intro.mp3", "Put the bird above, the cat between and the dog below."},
    {"Baobao_Intro.mp3", "Put the cup left of the bowl and the plate right of it."},
};

}  // namespace

// Nothing is built or loaded on a call, so calling again is cheap and gives the same 9 rows.
NarrationTable Lesson22Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
