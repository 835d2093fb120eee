// What lesson 27's sounds say: the menu's objectives and each screen's
// introduction and numbered sounds, by sound file name.
#include "Narration.h"

namespace catalogue {

namespace {

// The numbered TanMi1 texts show both cases of pairing: 6 socks make 3 pairs with none over, and 7
// make 3 pairs with one left, which is why seven is called odd. TanMi1_Sd2.mp3 counts the pairs of
// the first case aloud, so it depends on the six in TanMi1_Sd1.mp3.
constexpr NarrationRow kRows[] = {
    {"Caidan_Mubiao.mp3", "We will make pairs, and find odd and even numbers."},
    {"Qingjing_Intro.mp3", "Everyone finds a partner. Is anyone left over?"},
    {"TanMi1_Intro.mp3", "Press the buttons. Watch the socks find their pairs."},
    {"TanMi1_Sd1.mp3", "Six socks make three pairs."},
    {"TanMi1_Sd2.mp3", "Count the pairs: one, two, three."},
    {"TanMi1_Sd3.mp3", "Seven socks. One has no partner. Seven is odd."},
    {"TanMi2_Intro.mp3", "Put the animals in pairs. Is one left over?"},
    {"Game1_Intro.mp3", "Find the two mittens with the same number. Join them."},
    {"Game2_Intro.mp3",
     "One, three, five, seven are odd: colour them red. Two, four, six, eight are even: colour them blue."},
    {"Game3_Intro.mp3", "Find the two shoes with the same number. Join them."},
    {"Game4_Intro.mp3", "Is the number odd or even? Put it in the right row."},
    {"Baobao_Intro.mp3", "Pick a pen and colour two socks the same. Use a new pen for each pair. Leave the last sock."},
};

}  // namespace

// A row added or removed above changes the count by itself; it is 12 now.
NarrationTable Lesson27Narration() { return {kRows, sizeof kRows / sizeof kRows[0]}; }

}  // namespace catalogue
