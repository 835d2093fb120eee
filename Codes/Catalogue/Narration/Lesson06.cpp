// What lesson 6's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The stories give the parts of a sum and not the total: three frogs and two more, three ducks and
// four more. Game1 and Game4 do name their totals, five and six, because there the child picks the
// sums that match. A changed text should keep to this, or the answer is spoken before the child
// finds it.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will add small numbers, and say the number sentence."},
    {"Qingjing_Intro.mp3", "Three frogs sit on a lily pad. Two more jump on. Let's add them up!"},
    {"TanMi1_Intro.mp3", "Press a button. The picture turns over and shows the sum."},
    {"TanMi2_Intro.mp3", "Put frogs on the lily pads. Make your own adding story."},
    {"Game1_Intro.mp3", "Touch the pencil. Then tick every sum that makes five."},
    {"Game2_Intro.mp3", "How many in each bowl? Write the adding sentence."},
    {"Game3_Intro.mp3", "Three ducks swim, four more come. Write the sentence."},
    {"Game4_Intro.mp3",
     "Count the dots you need on each domino. Then touch the pencil and circle the sums that make six."},
    {"Game5_Intro.mp3", "How many eggs are in each box? Put the card on it."},
    {"Game6_Intro.mp3", "Count each group. Write the adding sentence for each picture."},
    {"Baobao_Intro.mp3", "Touch the pencil. Then colour the first ten stars."},
};

}  // namespace

// The table must keep at least one row, since an empty list cannot give the array its size.
NarrationTable Lesson06Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
