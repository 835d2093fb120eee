// Every screen of the catalogue checked against the rules of its frame and
// its mechanics: chains and buttons, shared classes, item names, ranges,
// solvable answers and the screens' own rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/OwnRules.h"

namespace {

using catalogue::CheckCall;
using catalogue::CheckRule;
using catalogue::LessonSpec;
using catalogue::MechanicSpec;
using catalogue::ScreenSpec;
using catalogue::Value;
using Kind = CheckRule::Kind;

// Every screen with its lesson, for messages.
struct Where {
  // Both pointers borrow from the list catalogue::Lessons() returns, so a Where holds good while
  // that list stays in place.
  const LessonSpec* lesson;
  const ScreenSpec* screen;
  std::string Name() const { return "lesson " + std::to_string(lesson->lesson) + " " + screen->movie; }
};

// Lists the screens lesson by lesson in catalogue order. The loops bind by reference because the
// addresses are kept; a loop variable held by value would leave dangling pointers in the result.
std::vector<Where> AllScreens() {
  std::vector<Where> out;
  for (const LessonSpec& l : catalogue::Lessons())
    for (const ScreenSpec& s : l.screens) out.push_back({&l, &s});
  return out;
}

bool Has(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// An empty text counts as 0. Text that does not start with a number makes std::stoi throw, which
// ends the test with an exception.
int ToInt(const std::string& t) { return t.empty() ? 0 : std::stoi(t); }

// Gives a string bare where dump() would put quotes round it, so the string "5" and the number 5
// both come out as the text 5.
std::string Text(const Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

TEST(Frame, LessonsHaveTheirScreensInOrderWithLabelsTitlesAndChain) {
  const auto& lessons = catalogue::Lessons();
  ASSERT_EQ(lessons.size(), 28u);
  for (size_t i = 0; i < lessons.size(); ++i) {
    const LessonSpec& l = lessons[i];
    // Lesson numbers start at 1 and have no gaps: index 0 must hold lesson 1 and index 27 lesson
    // 28.
    EXPECT_EQ(l.lesson, static_cast<int>(i) + 1);
    EXPECT_FALSE(l.title.empty());
    const int games = l.GameCount();
    ASSERT_GE(games, 4) << l.lesson;
    ASSERT_LE(games, 8) << l.lesson;
    // Builds the expected screen order from the game count. With 4 games the list has 8 entries:
    // qingjing, tanmi1, tanmi2, game1 to game4 and baobao.
    std::vector<std::string> movies = {"qingjing", "tanmi1", "tanmi2"};
    for (int g = 1; g <= games; ++g) movies.push_back("game" + std::to_string(g));
    movies.push_back("baobao");
    // Stops the test on a wrong count, since the loop below indexes l.screens by the positions of
    // the expected list.
    ASSERT_EQ(l.screens.size(), movies.size()) << l.lesson;
    for (size_t k = 0; k < movies.size(); ++k) {
      const ScreenSpec& s = l.screens[k];
      SCOPED_TRACE("lesson " + std::to_string(l.lesson) + " " + movies[k]);
      EXPECT_EQ(s.movie, movies[k]);
      // The expected values start as a screen with a title and no neighbours. An empty prev or
      // next means that the chain ends there.
      std::string label, prev, next;
      bool title = true;
      if (s.movie == "qingjing") label = "Qingjing";
      if (s.movie == "baobao") label = "Baobao";
      if (s.movie == "tanmi1") label = "TanMi1", next = "TanMi2";
      if (s.movie == "tanmi2") label = "TanMi2", prev = "TanMi1", title = false;
      // Game labels and neighbours follow from the number after "game". For game2 of 4 the label
      // is Game2, prev is Game1, next is Game3 and there is no title; game1 has the title and no
      // prev, game4 has no next.
      if (s.movie.rfind("game", 0) == 0) {
        const int g = std::stoi(s.movie.substr(4));
        label = "Game" + std::to_string(g);
        title = g == 1;
        if (g > 1) prev = "Game" + std::to_string(g - 1);
        if (g < games) next = "Game" + std::to_string(g + 1);
      }
      EXPECT_EQ(s.label, label);
      EXPECT_EQ(s.title, title);
      EXPECT_EQ(s.prev, prev);
      EXPECT_EQ(s.next, next);
      // The buttons must agree with the chain in both directions: a neighbour without its button
      // fails, and so does a button without a neighbour.
      EXPECT_EQ(Has(s.buttons, "btnPrev"), !prev.empty());
      EXPECT_EQ(Has(s.buttons, "btnNext"), !next.empty());
      // The class is named after the movie, in its own lesson or another's.
      const std::string suffix = "/" + s.movie;
      // Must come before the next check: with a class name shorter than the suffix the unsigned
      // subtraction there would wrap round and substr would throw.
      ASSERT_GT(s.cls.size(), suffix.size());
      EXPECT_EQ(s.cls.substr(s.cls.size() - suffix.size()), suffix);
      EXPECT_EQ(s.cls.rfind("lession", 0), 0u);
    }
  }
}

TEST(Frame, ButtonsAreWiredInFrameOrderAndCheckOnlyWhereThereIsAVerdict) {
  const std::vector<std::string> order = {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"};
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    SCOPED_TRACE(w.Name());
    EXPECT_TRUE(Has(s.buttons, "btnReturn"));
    // Position in the frame order of the button seen last. Buttons may be left out but not step
    // backwards: btnReturn then btnCheck gives 1 then 3 and passes, the reverse gives 3 then 1 and
    // fails.
    size_t last = 0;
    for (const std::string& b : s.buttons) {
      auto it = std::find(order.begin(), order.end(), b);
      // An unknown name has to stop the test here, because the position is worked out from this
      // iterator.
      ASSERT_NE(it, order.end()) << b;
      const size_t at = static_cast<size_t>(it - order.begin());
      EXPECT_TRUE(at >= last) << b << " out of order";
      last = at;
    }
    for (const std::string& b : s.inert) EXPECT_FALSE(Has(s.buttons, b)) << b << " both wired and inert";
    // A screen of kind Nothing still has its Check button wired; a screen of kind Unwired must not
    // have it among its buttons.
    EXPECT_EQ(Has(s.buttons, "btnCheck"), s.check.kind != Kind::Unwired);
    if (s.movie == "baobao" || s.movie == "qingjing") {
      EXPECT_FALSE(Has(s.buttons, "btnNext"));
      EXPECT_FALSE(Has(s.buttons, "btnPrev"));
    }
  }
}

TEST(Frame, ScreensSharingAClassCarryTheSameConfiguration) {
  // Maps a class name to the screen whose own lesson and movie spell it, such as lession3/game2
  // for game2 of lesson 3. The map is filled in a pass of its own, so a screen can also run a
  // class that belongs to a later lesson.
  std::map<std::string, const ScreenSpec*> owner;
  for (const Where& w : AllScreens())
    if (w.screen->cls == "lession" + std::to_string(w.lesson->lesson) + "/" + w.screen->movie)
      owner[w.screen->cls] = w.screen;
  int shared = 0;
  for (const Where& w : AllScreens()) {
    auto it = owner.find(w.screen->cls);
    ASSERT_NE(it, owner.end()) << w.Name() << " runs " << w.screen->cls << ", which no lesson owns";
    // The owner itself is not compared with itself and does not count as sharing.
    if (it->second == w.screen) continue;
    ++shared;
    // Compares the two screens through their JSON form, key by key. Keys outside the list, such as
    // the items and the narration, may differ between screens that share a class.
    Value a = catalogue::ToJson(*w.screen), b = catalogue::ToJson(*it->second);
    for (const char* key : {"movie", "form", "label", "title", "prev", "next", "buttons", "inert", "mechanics", "check"})
      EXPECT_EQ(a[key], b[key]) << w.Name() << " differs from " << w.screen->cls << " in " << key;
  }
  // Without a single shared class the comparison above would have checked nothing and the test
  // would pass for no reason.
  EXPECT_GT(shared, 0);
}

TEST(Items, EveryItemAScreenLooksUpIsNamedOnceInItsItems) {
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    SCOPED_TRACE(w.Name());
    std::set<std::string> names;
    for (const auto& i : s.items) {
      // insert reports false for a name already in the set, which is how a second item of the same
      // name shows up.
      EXPECT_TRUE(names.insert(i.name).second) << "item named twice: " << i.name;
      EXPECT_FALSE(i.shows.empty()) << i.name;
    }
    for (const std::string& b : s.buttons) EXPECT_TRUE(names.count(b)) << b;
    for (const std::string& b : s.inert) EXPECT_TRUE(names.count(b)) << b;
    for (const MechanicSpec& m : s.mechanics)
      for (const std::string& n : catalogue::AdapterOf(m).LookedUp(m)) EXPECT_TRUE(names.count(n)) << m.cls << " looks up " << n;
  }
}

// Spoken explanations each exploration form plays, and the items its
// buttons act on.
struct OwnExploration {
  const char* form;
  int sounds;
  // Names that must be present on the screen. Further items are not reported, so a row need not
  // list everything the form holds.
  std::vector<std::string> items;
};

TEST(Items, ExplorationFormsHoldTheirTriggersClipsAndSounds) {
  const std::vector<OwnExploration> table = {
      {"two play buttons", 0, {"btnT0", "btnT1", "mc0", "mc1"}},
      {"two play buttons with sound", 2, {"btn0", "btn1", "mc0", "mc1"}},
      {"one play button", 0, {"btn", "mc"}},
      {"three toggles", 0, {"btn0", "btn2", "mc0", "mc2"}},
      {"three self-toggles", 0, {"btnT0", "btnT2", "btn0", "btn2"}},
      {"frame selector with sound", 4, {"btn0", "btn3", "mc"}},
      {"frame selector", 0, {"btn0", "btn4", "mc"}},
      {"two-frame selector", 0, {"btnT0", "btnT1", "mc"}},
      {"steps in order", 3, {"btnT0", "btnT2", "mc"}},
      {"reveal", 0, {"btn0", "mc"}},
      {"progressive reveal", 5, {"btn0", "btn4", "mc0", "mc4"}},
      {"two states", 2, {"btn0", "btn1", "words1", "words2", "btn_qiao", "btn_bei"}},
      {"show and play", 3, {"btn0", "btn2", "mc0", "mc"}},
      {"equation and animation", 2, {"btnT0", "btnT1", "equation", "mc"}},
      {"three animations and a picture", 3, {"btn0", "btn2", "mc0", "mc3"}},
      {"two animations and an equation switch", 1, {"btnT0", "btnT1", "equation", "mc0", "mc1"}},
      {"two linked animations", 2, {"btnT0", "btnT1", "mc0", "mc"}},
      {"labelled segments", 0, {"btn0", "btn3", "mc"}},
      {"exchanging animations", 3, {"btn0", "btn2", "mc0", "mc2"}},
  };
  // Forms met so far. A tanmi1 screen with a form outside the table is passed over, while the
  // count at the end demands that some screen uses each row of the table.
  std::set<std::string> found;
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    if (s.movie != "tanmi1") continue;
    for (const OwnExploration& f : table) {
      if (s.form != f.form) continue;
      found.insert(f.form);
      SCOPED_TRACE(w.Name());
      // Stops on a wrong count before the loop below reads the sounds by position. Sound number n
      // must stand at index n - 1, so these lists are both complete and in order.
      ASSERT_EQ(static_cast<int>(s.narration.sounds.size()), f.sounds);
      for (int n = 1; n <= f.sounds; ++n) {
        EXPECT_EQ(s.narration.sounds[static_cast<size_t>(n - 1)].number, n);
        EXPECT_FALSE(s.narration.sounds[static_cast<size_t>(n - 1)].text.empty());
      }
      for (const std::string& item : f.items)
        EXPECT_TRUE(std::any_of(s.items.begin(), s.items.end(), [&](const auto& i) { return i.name == item; })) << item;
      // The std::string is needed: comparing the char pointer with the literal directly would
      // compare addresses, not the words.
      EXPECT_EQ(Has(s.buttons, "btnIntro"), std::string(f.form) != "frame selector");
    }
  }
  EXPECT_EQ(found.size(), table.size());
}

TEST(Narration, EveryScreenHasAnIntroductionAndNumbersItsSoundsOnce) {
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    SCOPED_TRACE(w.Name());
    EXPECT_FALSE(s.narration.intro.empty());
    EXPECT_FALSE(s.shows.empty());
    EXPECT_FALSE(s.asks.empty());
    // Sound numbers may come in whatever order here, but none may appear twice.
    std::set<int> numbers;
    for (const auto& sd : s.narration.sounds) EXPECT_TRUE(numbers.insert(sd.number).second) << sd.number;
    if (s.form == "four labelled animations") {
      EXPECT_EQ(numbers, std::set<int>{1});
    }
    // This form counts its sounds from 0, where the exploration forms above start at 1. The
    // play-through expects btn3 to play the file ending in _Sd3, so the numbers have to match the
    // button numbers.
    if (s.form == "pictures and sounds") {
      EXPECT_EQ(numbers, (std::set<int>{0, 1, 2, 3, 4}));
    }
  }
}

// ---- ranges of each mechanic's arguments

TEST(Ranges, EveryMechanicsArgumentsFitItsRanges) {
  std::set<std::string> seen;
  for (const Where& w : AllScreens()) {
    for (const MechanicSpec& m : w.screen->mechanics) {
      const catalogue::MechanicAdapter* adapter = catalogue::FindAdapter(m.cls);
      // Ends the test on an unknown class, since the adapter is used through this pointer just
      // below.
      ASSERT_NE(adapter, nullptr) << w.Name() << ": unknown mechanic " << m.cls;
      seen.insert(m.cls);
      // An empty string means that the arguments fit; otherwise it is the text shown in the
      // failure, next to the arguments themselves.
      const std::string fault = adapter->RangeFault(m);
      EXPECT_TRUE(fault.empty()) << w.Name() << " " << m.cls << ": " << fault << "\n" << catalogue::ArgsJson(m).dump();
    }
  }
  // Every class the registry knows is used somewhere in the volume.
  EXPECT_EQ(seen.size(), catalogue::AdapterClasses().size());
}

TEST(Ranges, NumberSlotScreensOfTheGameChainUseTwoToNineteenAreas) {
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    // Picks game screens with one or two mechanics. The two checks after it narrow this to a
    // number-copying tray that stands alone or beside another Drag_ mechanic.
    if (s.movie.rfind("game", 0) != 0 || s.mechanics.size() > 2 || s.mechanics.empty()) continue;
    const MechanicSpec& m = s.mechanics[0];
    if (m.cls != "Drag_FillNumCopy") continue;
    if (s.mechanics.size() == 2 && s.mechanics[1].cls.rfind("Drag_", 0) != 0) continue;
    const int areas = catalogue::AdapterOf(m).Areas(m);
    EXPECT_TRUE(areas >= 2 && areas <= 19) << w.Name();
    // Tile numbers run in tray order, a 0 only at the end.
    const Value nums = catalogue::ArgsJson(m)["btnNums"];
    // The last number is left out of the comparison so that a closing 0 can pass: for 1, 2, 3, 0
    // the loop compares 2 with 1 and 3 with 2 and then ends. Writing i + 1 on the left also avoids
    // subtracting from an unsigned size of 0.
    for (size_t i = 1; i + 1 < nums.size(); ++i) EXPECT_GT(nums[i], nums[i - 1]) << w.Name();
  }
}

// ---- solvability of every judged call

std::string Solvable(const MechanicSpec& m, const std::string& op, const Value& given) {
  // Returns the reason why the operation cannot give the wanted answer with this mechanic's
  // pieces, or an empty string when it can.
  return catalogue::AdapterOf(m).Unsolvable(m, op, given);
}

TEST(Solvable, EveryJudgedCallCanBeMetWithinItsPiecesLimitsAndCounts) {
  int calls = 0;
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    // Own rules are covered by the tests further down, and the other two kinds have no verdict
    // that could be met.
    if (s.check.kind == Kind::Own || s.check.kind == Kind::Unwired || s.check.kind == Kind::Nothing) continue;
    ASSERT_FALSE(s.check.calls.empty()) << w.Name();
    for (const CheckCall& c : s.check.calls) {
      ASSERT_LT(c.mechanic, static_cast<int>(s.mechanics.size())) << w.Name();
      const std::string fault = Solvable(s.mechanics[static_cast<size_t>(c.mechanic)], c.op, c.answer);
      EXPECT_TRUE(fault.empty()) << w.Name() << ": " << fault;
      ++calls;
    }
    // Alternatives are distinct and each has the stored answer's shape.
    if (s.check.kind == Kind::AnyOf) {
      // The dumped text serves as the key, so two alternatives with the same numbers in the same
      // order collide and fail.
      std::set<std::string> lists;
      for (const CheckCall& c : s.check.calls) EXPECT_TRUE(lists.insert(c.answer.dump()).second) << w.Name();
    }
    if (s.check.kind == Kind::AllOf) {
      std::set<int> mechanics;
      // Collects the distinct mechanics the calls name. A screen with two mechanics needs calls to
      // both, or the set is smaller than the list and the check fails.
      for (const CheckCall& c : s.check.calls) mechanics.insert(c.mechanic);
      EXPECT_EQ(mechanics.size(), s.mechanics.size()) << w.Name() << ": every judged mechanic asked once";
    }
  }
  // A floor on the number of calls examined, so that a catalogue that loses its judged calls does
  // not pass by having little to check.
  EXPECT_GT(calls, 150);
}

TEST(Solvable, CopyAnswersAlternativesExchangeOnlyPlacesOfTheStoredList) {
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    if (s.check.kind != Kind::AnyOf || s.mechanics[0].cls != "Drag_FillNumCopy") continue;
    // A multiset ignores the order but keeps repeats: 5, 3, 3 equals 3, 5, 3, while 3, 5, 5 does
    // not.
    std::multiset<int> stored;
    // Held in a named value because the loop below walks a list inside it, which has to live until
    // the loop ends.
    const Value args = catalogue::ArgsJson(s.mechanics[0]);
    for (const Value& v : args["_ans"]) stored.insert(v.get<int>());
    for (const CheckCall& c : s.check.calls) {
      // A null answer brings no list of its own, so there is nothing to compare with the stored
      // one.
      if (c.answer.is_null()) continue;
      std::multiset<int> alt;
      for (const Value& v : c.answer) alt.insert(v.get<int>());
      // The one screen with a second story may use other numbers.
      if (c.answer == Value({19, 12, 7})) continue;
      EXPECT_EQ(alt, stored) << w.Name();
    }
  }
}

// ---- own rules: a solution passes, the obvious wrong arrangement fails

using catalogue::Board;

// A Board has three parts, in the order texts, pieceOn and values. The cases below fill the parts
// that belong to their rule and leave the others empty.
bool Judge(const ScreenSpec& s, const Board& b) { return catalogue::JudgeOwn(s, b); }

int Pieces(const MechanicSpec& m) { return catalogue::AdapterOf(m).Pieces(m); }
int Areas(const MechanicSpec& m) { return catalogue::AdapterOf(m).Areas(m); }

std::vector<std::string> AsTexts(const std::vector<int>& numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(std::to_string(n));
  return out;
}

// A right arrangement for each rule, and the arrangement a child might
// try that must fail.
struct OwnCase {
  // Must match the rule name in the catalogue letter for letter, as the case is looked up by it.
  const char* rule;
  // Builds the arrangement from the screen's own parameters, so one case serves every screen that
  // uses the rule.
  std::function<Board(const ScreenSpec&)> solve;
  // Takes the right board by value and changes the copy, so the original stays as it was solved.
  std::function<Board(const ScreenSpec&, Board)> spoil;
};

// Returns a reference to one list built on the first call. The test takes begin() and end() from
// separate calls, and a list returned by value would give iterators into different objects.
const std::vector<OwnCase>& OwnCases() {
  static const std::vector<OwnCase> cases = {
      {"sums with fixed results",
       [](const ScreenSpec& s) {
         const Value& p = s.check.params;
         std::vector<int> n;
         for (const Value& r : p["results"]) {
           const int result = r;
           // Fills all addends but one with 1 and lets the last one make up the rest. With 4
           // places and the result 10 this writes 1, 1, 8, 10.
           for (int i = 0; i + 2 < p["places"].get<int>(); ++i) n.push_back(1);
           n.push_back(result - (p["places"].get<int>() - 2));
           n.push_back(result);
         }
         return Board{AsTexts(n), {}, {}};
       },
       [](const ScreenSpec&, Board b) { b.texts[0] = std::to_string(ToInt(b.texts[0]) + 1); return b; }},
      {"fixed pairs in either order",
       [](const ScreenSpec& s) {
         std::vector<int> n;
         // Writes the first two numbers exchanged, so a rule that accepted just the stored order
         // would fail: 3, 5, 8 becomes 5, 3, 8. With three texts to a sentence, text 3 opens the
         // second sentence, and the spoiling step swaps it with text 0.
         for (const Value& t : s.check.params["sentences"]) n.insert(n.end(), {t[1].get<int>(), t[0].get<int>(), t[2].get<int>()});
         return Board{AsTexts(n), {}, {}};
       },
       [](const ScreenSpec&, Board b) { std::swap(b.texts[0], b.texts[3]); return b; }},
      {"pairs that make",
       [](const ScreenSpec& s) {
         std::vector<int> n;
         const int total = s.check.params["total"];
         // For a total of 10 and 6 areas this writes 1, 9, 2, 8, 3, 7. Spoiling lowers the second
         // text by one, so the first pair makes 9.
         for (int k = 0; k < Areas(s.mechanics[0]) / 2; ++k) n.insert(n.end(), {k + 1, total - k - 1});
         return Board{AsTexts(n), {}, {}};
       },
       [](const ScreenSpec&, Board b) { b.texts[1] = std::to_string(ToInt(b.texts[1]) - 1); return b; }},
      {"resultCheck",
       [](const ScreenSpec& s) {
         // One entry for each piece, holding the area it lies on, with -1 for a piece on no area.
         Board b{{}, std::vector<int>(static_cast<size_t>(Pieces(s.mechanics[0])), -1), {}};
         // Pieces k+4 on areas 0 to 3 leave piece 0 free for the last area.
         const Value& sets = s.check.params["sets"];
         // Gives each area the first piece of its set that is not yet placed; the break leaves
         // just the piece loop. The choice is greedy, so the order inside the sets matters: an
         // area whose pieces were all taken by earlier areas stays empty.
         for (size_t area = 0; area < sets.size(); ++area)
           for (const Value& piece : sets[area])
             if (b.pieceOn[piece.get<size_t>()] < 0) { b.pieceOn[piece.get<size_t>()] = static_cast<int>(area); break; }
         return b;
       },
       [](const ScreenSpec& s, Board b) {
         // Pieces 0 to 3 on areas 0 to 3 and nothing on the last area.
         std::fill(b.pieceOn.begin(), b.pieceOn.end(), -1);
         for (int k = 0; k + 1 < static_cast<int>(s.check.params["sets"].size()); ++k) b.pieceOn[static_cast<size_t>(k)] = k;
         return b;
       }},
      {"colour groups",
       [](const ScreenSpec& s) {
         Board b{{}, {}, std::vector<int>(static_cast<size_t>(Pieces(s.mechanics[0])), -2)};
         int colour = 0;
         // Each group gets a colour of its own, counted from 0, and pieces in no group keep -2.
         // Groups of pieces 0, 1 and of piece 2 give the values 0, 0, 1.
         for (const Value& g : s.check.params["groups"]) {
           for (const Value& r : g) b.values[r.get<size_t>()] = colour;
           ++colour;
         }
         return b;
       },
       [](const ScreenSpec& s, Board b) { b.values[s.check.params["groups"][1][0].get<size_t>()] = b.values[s.check.params["groups"][0][0].get<size_t>()];
         // Recolours the whole second group, so that it is still of one colour inside. What is
         // wrong is that it shares this colour with the first group.
         for (const Value& r : s.check.params["groups"][1]) b.values[r.get<size_t>()] = b.values[s.check.params["groups"][0][0].get<size_t>()];
         return b; }},
      {"pen pairs",
       [](const ScreenSpec& s) {
         Board b{{}, {}, std::vector<int>(static_cast<size_t>(Pieces(s.mechanics[0])), 1)};
         // Both pieces of a pair get the same frame and the next pair the following one: pairs 0,
         // 3 and 1, 2 give 2, 3, 3, 2. Pieces outside the pairs stay at 1, and the spoiling step
         // moves one of those to 2.
         int frame = 2;
         for (const Value& pair : s.check.params["pairs"]) {
           for (const Value& i : pair) b.values[i.get<size_t>()] = frame;
           ++frame;
         }
         return b;
       },
       [](const ScreenSpec& s, Board b) { b.values[s.check.params["unstamped"][0].get<size_t>()] = 2; return b; }},
      {"parts add up",
       [](const ScreenSpec& s) {
         // Try the labels on the areas: four parts and their sum.
         const Value labels = catalogue::ArgsJson(s.mechanics[0])["btnNums"];
         std::vector<int> n;
         for (const Value& v : labels) n.push_back(v);
         // Sorting comes first because next_permutation stops once it is back at the sorted order;
         // from another start it would miss the arrangements before it.
         std::sort(n.begin(), n.end());
         do {
           // The fifth label is the sum of the four before it, so the tray needs at least five
           // labels. With 1, 2, 3, 4, 10 the first order tried already fits.
           if (n[0] + n[1] + n[2] + n[3] == n[4]) return Board{AsTexts({n[0], n[1], n[2], n[3], n[4]}), {}, {}};
         } while (std::next_permutation(n.begin(), n.end()));
         return Board{std::vector<std::string>(5), {}, {}};
       },
       [](const ScreenSpec&, Board b) { b.texts[2].clear(); return b; }},
      {"value tokens",
       [](const ScreenSpec& s) {
         const Value& p = s.check.params;
         // A value of 1 stands for a token left out and 2 for one that is chosen, so the board
         // starts with none chosen.
         Board b{{}, {}, std::vector<int>(p["values"].size(), 1)};
         for (const Value& g : p["groups"]) {
           // The first choice of tokens of the group that gives its sum.
           const Value& tokens = g["tokens"];
           // Tries every subset of the group's tokens, where bit i of the mask stands for token i.
           // For tokens worth 1, 2 and 3 and the sum 5, mask 6 is the first to fit, as bits 1 and
           // 2 give 2 + 3. The shift needs fewer than 32 tokens, and each further token doubles
           // the work.
           for (unsigned mask = 0; mask < (1u << tokens.size()); ++mask) {
             int sum = 0;
             for (size_t i = 0; i < tokens.size(); ++i)
               if (mask & (1u << i)) sum += p["values"][tokens[i].get<size_t>()].get<int>();
             if (sum != g["sum"]) continue;
             for (size_t i = 0; i < tokens.size(); ++i) b.values[tokens[i].get<size_t>()] = (mask & (1u << i)) ? 2 : 1;
             break;
           }
         }
         const Value args = catalogue::ArgsJson(s.mechanics[0]);
         // The texts are the stored answer and stay right when the board is spoiled, so the wrong
         // board differs in its tokens alone.
         for (const Value& v : args["_ans"]) b.texts.push_back(Text(v));
         return b;
       },
       [](const ScreenSpec&, Board b) { std::fill(b.values.begin(), b.values.end(), 1); return b; }},
  };
  return cases;
}

// The numbers a copy-filling rule reads must come out of its tray.
void ExpectBuildable(const ScreenSpec& s, const Board& b, const std::string& where) {
  // Looks at the first mechanic, and does nothing unless that one is a number-copying tray.
  const MechanicSpec& m = s.mechanics[0];
  if (m.cls != "Drag_FillNumCopy") return;
  Value list = Value::array();
  // An empty text is passed on as -1 to keep the list as long as the board: "7" and "" become 7,
  // -1.
  for (const std::string& t : b.texts) list.push_back(t.empty() ? -1 : std::stoi(t));
  EXPECT_EQ(Solvable(m, "Check", list), "") << where << ": the solution cannot be built from the tray";
}

TEST(OwnRules, EachRuleHasASolutionAndTheObviousWrongArrangementFails) {
  std::set<std::string> rules;
  for (const Where& w : AllScreens()) {
    const ScreenSpec& s = *w.screen;
    if (s.check.kind != Kind::Own) continue;
    auto it = std::find_if(OwnCases().begin(), OwnCases().end(), [&](const OwnCase& c) { return s.check.rule == c.rule; });
    // A rule without a case ends the test here, before the missing case would be used.
    ASSERT_NE(it, OwnCases().end()) << w.Name() << ": " << s.check.rule;
    rules.insert(s.check.rule);
    const Board right = it->solve(s);
    EXPECT_TRUE(Judge(s, right)) << w.Name() << ": the right arrangement fails";
    ExpectBuildable(s, right, w.Name());
    EXPECT_FALSE(Judge(s, it->spoil(s, right))) << w.Name() << ": a wrong arrangement passes";
    if (s.check.rule == "value tokens") {
      EXPECT_EQ(Solvable(s.mechanics[0], "Check", nullptr), "") << w.Name();
    }
  }
  // Fails when a case is no longer used by a screen of the catalogue.
  EXPECT_EQ(rules.size(), OwnCases().size());
  // The rules met on the screens must be exactly the names the catalogue declares. A new rule
  // therefore needs its name there, a case in OwnCases and at least one screen that uses it.
  EXPECT_EQ(rules, std::set<std::string>(catalogue::OwnRuleNames().begin(), catalogue::OwnRuleNames().end()));
}

}  // namespace
