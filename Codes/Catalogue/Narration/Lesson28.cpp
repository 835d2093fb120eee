// What lesson 28's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// These rows have no numbered sounds, only the objectives and the introductions. The text of
// Baobao_Intro.mp3 is the same as in lesson 14's table but is stored separately, so an edit here
// does not reach that one.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will practise everything: numbers, adding and taking away to twenty."},
    {"Qingjing_Intro.mp3", "Welcome to the number fair! Let's play everything we learned."},
    {"TanMi1_Intro.mp3", "Look at all the things we can do with numbers now!"},
    {"TanMi2_Intro.mp3", "Build a stand for the fair."},
    {"Game1_Intro.mp3", "A little warm-up: two ducks and three ducks. Write the sentence."},
    {"Game2_Intro.mp3", "Write each adding sentence. Then join the pictures that show the same number."},
    {"Game3_Intro.mp3", "Colour each balloon like its string. Then join two numbers that make ten."},
    {"Game4_Intro.mp3", "How many stars are in each bag? Put the card on the bag."},
    {"Game5_Intro.mp3", "Count the marbles in each bag. Write the adding sentences."},
    {"Game6_Intro.mp3", "Colour every scale of the fish. The white pen rubs out. Leave the bubbles white."},
    {"Baobao_Intro.mp3", "Six and four make ten. Seven take away three. Put the cards in the boxes."},
};

}  // namespace

// This is the last entry in the list that LessonNarration picks from, at slot 27. A further lesson
// needs its function declared in Narration.h and added after this one in that list.
NarrationTable Lesson28Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
