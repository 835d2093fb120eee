/*
 * Turns the lesson catalogue into the plans the generator works from. The first call to Plans
 * walks the catalogue lesson by lesson, joins each entry with its row of objectives from the table
 * here, and has every screen converted field by field, with a title derived from its movie name.
 * The finished list is kept for the life of the program, so later calls only hand out the same
 * constant reference.
 */
#include "content/LessonTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Codes/Catalogue/Catalogue.h"

namespace content {

namespace {

// What the objectives button says after "Here is what we will learn."
const char* const kObjectives[LessonTable::kLessons] = {
    "We will count to fifteen, and put the numbers in order.",
    "We will count to twenty, and match numbers with dots.",
    "We will count on, and find the missing numbers on the line.",
    "We will see that ten and seven make seventeen.",
    "We will find which group has more, and which has fewer.",
    "We will add small numbers, and say the number sentence.",
    "We will add ten and a number, like ten and six.",
    "We will add numbers up to twenty, like twelve and five.",
    "We will fill the ten frame first, then add the rest.",
    "We will add three numbers, one after the other.",
    "We will take some away, and count what is left.",
    "We will take away from numbers like seventeen.",
    "We will take away in two steps, down to ten and then more.",
    "We will see that the parts can swap places, and the whole stays the same.",
    "We will tell a story with numbers, and say its sentence.",
    "We will add a number to itself, and then one more.",
    "We will find circles, squares, triangles and rectangles.",
    "We will make pictures and puzzles from shapes.",
    "We will find cubes, balls, cylinders and boxes around us.",
    "We will find what comes next in a pattern.",
    "We will sort things into groups, and count each group.",
    "We will say where things are: left, right, above, below and between.",
    "We will make amounts with coins of one, five and ten.",
    "We will read prices, pay with coins, and get change.",
    "We will read and set the clock at whole hours.",
    "We will compare lengths, and put things in order.",
    "We will make pairs, and find odd and even numbers.",
    "We will practise everything: numbers, adding and taking away to twenty.",
};

// The title shown at the top of a screen.
std::string ScreenTitle(const std::string& movie) {
  if (movie == "qingjing") return "Story time";
  if (movie == "tanmi1") return "Let's explore";
  if (movie == "tanmi2") return "Let's build";
  if (movie == "baobao") return "Baobao time";
  // Whatever is not named above is taken for a game: the four letters of "game" are cut off, so
  // "game3" becomes "Game 3". A name shorter than four characters makes substr throw.
  return "Game " + movie.substr(4);
}

// Copies one catalogue screen into a plan of its own, so the plan does not depend on the entry
// afterwards.
ScreenPlan FromCatalogue(const auto& entry) {
  ScreenPlan s;
  s.movie = entry.movie;
  s.cls = entry.cls;
  s.label = entry.label;
  s.title = ScreenTitle(entry.movie);
  s.prev = entry.prev;
  s.next = entry.next;
  // The movie holds every standard button of the screen, wired or not.
  s.buttons = entry.buttons;
  // Inert buttons follow the wired ones, and a name already in the list is skipped, so no inert
  // button brings in a second copy.
  for (const std::string& b : entry.inert)
    if (std::find(s.buttons.begin(), s.buttons.end(), b) == s.buttons.end()) s.buttons.push_back(b);
  s.intro = entry.narration.intro;
  for (const auto& n : entry.narration.sounds) s.sounds.push_back({n.number, n.text});
  return s;
}

}  // namespace

// The static is filled once, on first use. If filling it throws, it stays unset and the next call
// tries again.
const std::vector<LessonPlan>& LessonTable::Plans() {
  static const std::vector<LessonPlan> plans = [] {
    const auto& lessons = catalogue::Lessons();
    if (lessons.size() != kLessons) throw std::logic_error("the catalogue does not hold 28 lessons");
    std::vector<LessonPlan> v;
    for (const auto& l : lessons) {
      LessonPlan p;
      p.number = l.lesson;
      p.title = l.title;
      p.menuIntro = "Lesson " + std::to_string(l.lesson) + ". " + l.title + ". Pick a picture to start.";
      // The row is found by lesson number, not by position in the catalogue: lesson 17 reads row
      // 16. Numbers must therefore lie between 1 and 28, and the rows must stay in lesson order.
      p.objectives = kObjectives[l.lesson - 1];
      for (const auto& s : l.screens) p.screens.push_back(FromCatalogue(s));
      v.push_back(std::move(p));
    }
    return v;
  }();
  return plans;
}

}  // namespace content
