#include "content/LessonTable.h"

#include <string>

namespace content {

namespace {

struct Row {
  const char* title;       // shown on the menu
  const char* topic;       // how the narration names the lesson's maths
  const char* objectives;  // what the child will learn, spoken by the objectives button
  int games;
};

// Longer chains of games for the reviews and the core sums, shorter ones for
// shapes, position, time and length.
const Row kRows[LessonTable::kLessons] = {
    {"Numbers 11 to 15", "the numbers eleven to fifteen",
     "We will count to fifteen, and put the numbers in order.", 6},
    {"Numbers 16 to 20", "the numbers sixteen to twenty",
     "We will count to twenty, and match numbers with dots.", 6},
    {"The number line", "counting on along the number line",
     "We will count on, and find the missing numbers on the line.", 6},
    {"Ten and some more", "a ten and some ones",
     "We will see that ten and seven make seventeen.", 6},
    {"More, fewer, the same", "more, fewer and the same",
     "We will find which group has more, and which has fewer.", 4},
    {"Adding within 10", "adding up to ten",
     "We will add small numbers, and say the number sentence.", 8},
    {"Ten and a number", "adding ten and a number",
     "We will add ten and a number, like ten and six.", 6},
    {"Adding within 20", "adding up to twenty",
     "We will add numbers up to twenty, like twelve and five.", 7},
    {"Make ten to add", "making a ten to add",
     "We will fill the ten frame first, then add the rest.", 7},
    {"Adding three numbers", "adding three numbers",
     "We will add three numbers, one after the other.", 6},
    {"Taking away within 10", "taking away up to ten",
     "We will take some away, and count what is left.", 8},
    {"Taking away from the teens", "taking away from the teens",
     "We will take away from numbers like seventeen.", 7},
    {"Taking away through ten", "taking away through ten",
     "We will take away in two steps, down to ten and then more.", 7},
    {"Parts in either order", "the parts of a number",
     "We will see that the parts can swap places, and the whole stays the same.", 7},
    {"Number stories", "number stories",
     "We will tell a story with numbers, and write its sentence.", 6},
    {"Doubles", "doubles and near doubles",
     "We will add a number to itself, and one more.", 6},
    {"Flat shapes", "flat shapes",
     "We will find circles, squares, triangles and rectangles.", 4},
    {"Building with shapes", "building with shapes",
     "We will make pictures and puzzles from shapes.", 4},
    {"Solid shapes", "solid shapes",
     "We will find cubes, balls, cylinders and boxes around us.", 4},
    {"Patterns", "patterns",
     "We will find what comes next in a pattern.", 4},
    {"Sorting into groups", "sorting into groups",
     "We will sort things into groups, and count each group.", 4},
    {"Position", "left, right, above and below",
     "We will say where things are: left, right, above, below and between.", 4},
    {"Coins 1, 5 and 10", "coins of one, five and ten",
     "We will make amounts with coins of one, five and ten.", 6},
    {"Buying and paying", "buying and paying",
     "We will read prices, and pay with coins.", 5},
    {"O'clock", "telling the time",
     "We will read and set the clock at whole hours.", 4},
    {"Longer and shorter", "longer, shorter and taller",
     "We will compare lengths, and put things in order.", 4},
    {"Pairs, odd and even", "pairs, odd and even",
     "We will make pairs, and find numbers that make pairs.", 4},
    {"Review: numbers to 20", "numbers and sums to twenty",
     "We will practise everything: numbers, adding and taking away to twenty.", 8},
};

const char* const kNumberWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight"};

std::string Intro(const std::string& label, const Row& row, int game) {
  std::string topic = row.topic;
  if (label == "Qingjing") return "Look at the picture. Let's listen to a little story about " + topic + ".";
  if (label == "TanMi1") return "Let's find out about " + topic + ". Watch and listen.";
  if (label == "TanMi2") return "Now it's your turn. Take the pieces and build your own.";
  if (label == "Baobao") return "Baobao time! Show me what you know about " + topic + ".";
  return std::string("Game ") + kNumberWords[game] + ". Let's practise " + topic +
         ". Press the green tick when you are ready.";
}

}  // namespace

std::vector<ScreenPlan> LessonTable::Screens(int lesson, int games) {
  std::string dir = "lession" + std::to_string(lesson) + "/";
  auto screen = [&](std::string movie, std::string label, std::string title) {
    ScreenPlan s;
    s.cls = dir + movie;
    s.movie = std::move(movie);
    s.label = std::move(label);
    s.title = std::move(title);
    s.buttons = {"btnIntro", "btnReturn", "btnRestart", "btnCheck"};
    return s;
  };
  std::vector<ScreenPlan> out;
  out.push_back(screen("qingjing", "Qingjing", "Story time"));
  out.push_back(screen("tanmi1", "TanMi1", "Let's explore"));
  out.back().next = "TanMi2";
  out.push_back(screen("tanmi2", "TanMi2", "Let's build"));
  out.back().prev = "TanMi1";
  for (int g = 1; g <= games; ++g) {
    out.push_back(screen("game" + std::to_string(g), "Game" + std::to_string(g), "Game " + std::to_string(g)));
    if (g > 1) out.back().prev = "Game" + std::to_string(g - 1);
    if (g < games) out.back().next = "Game" + std::to_string(g + 1);
  }
  out.push_back(screen("baobao", "Baobao", "Baobao time"));
  for (ScreenPlan& s : out) {
    if (!s.prev.empty()) s.buttons.push_back("btnPrev");
    if (!s.next.empty()) s.buttons.push_back("btnNext");
  }
  return out;
}

const std::vector<LessonPlan>& LessonTable::Plans() {
  static const std::vector<LessonPlan> plans = [] {
    std::vector<LessonPlan> v;
    for (int i = 0; i < kLessons; ++i) {
      const Row& row = kRows[i];
      LessonPlan p;
      p.number = i + 1;
      p.title = row.title;
      p.menuIntro = "Lesson " + std::to_string(p.number) + ". " + row.title + ". Pick a picture to start.";
      p.objectives = row.objectives;
      p.screens = Screens(p.number, row.games);
      for (ScreenPlan& s : p.screens) {
        int game = s.label.rfind("Game", 0) == 0 ? std::stoi(s.label.substr(4)) : 0;
        s.intro = Intro(s.label, row, game);
      }
      v.push_back(std::move(p));
    }
    return v;
  }();
  return plans;
}

}  // namespace content
