// The English narration tables: every sound a lesson speaks has its text in
// its lesson's table, every row is spoken by some sound, and the lesson
// builder gives the screens those texts.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Codes/Catalogue/Builders.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/Forms.h"

namespace {

using namespace catalogue;
using namespace catalogue::build;

// Keeps the first text of a file that is named twice, because emplace leaves an existing key
// alone.
std::map<std::string, std::string> Rows(NarrationTable t) {
  std::map<std::string, std::string> out;
  for (const NarrationRow& r : t) out.emplace(r.file, r.text);
  return out;
}

TEST(NarrationTables, EverySpokenSoundHasItsTextAndEveryRowIsSpoken) {
  for (const LessonSpec& l : Lessons()) {
    SCOPED_TRACE("lesson " + std::to_string(l.lesson));
    // The table is looked up by the lesson's own number, not by its position in the list.
    const NarrationTable table = LessonNarration(l.lesson);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // faults themselves.
    EXPECT_EQ(NarrationFaults(l, table), std::vector<std::string>{});
    // Not const, because the lookups below use operator[]. A file without a row then reads as an
    // empty text, which is why each text is also checked for being non-empty: two empty strings
    // would compare equal.
    std::map<std::string, std::string> rows = Rows(table);
    EXPECT_FALSE(l.objectives.empty());
    EXPECT_EQ(l.objectives, rows["Caidan_Mubiao.mp3"]);
    for (const ScreenSpec& s : l.screens) {
      EXPECT_FALSE(s.narration.intro.empty()) << s.label;
      EXPECT_EQ(s.narration.intro, rows[s.label + "_Intro.mp3"]);
      for (const SoundSpec& sd : s.narration.sounds) {
        EXPECT_FALSE(sd.text.empty()) << s.label << " " << sd.number;
        // The file name is built from the sound's own number, so sound 1 of TanMi1 is looked up as
        // TanMi1_Sd1.mp3.
        EXPECT_EQ(sd.text, rows[s.label + "_Sd" + std::to_string(sd.number) + ".mp3"]);
      }
    }
  }
  // Numbers just outside the list, 0 and one more than the count of lessons, must give an empty
  // table.
  EXPECT_EQ(LessonNarration(0).count, 0u);
  EXPECT_EQ(LessonNarration(static_cast<int>(Lessons().size()) + 1).count, 0u);
}

// A small lesson: a scene, an exploration that plays one numbered sound, a
// building screen, four games and a baobao screen.
LessonSpec SmallLesson(NarrationTable narration) {
  const ScreenText text{"a picture", "look"};
  // The lesson number 5 returns in the expected fault texts below, which begin with "lesson 5:".
  LessonBuilder l(5, "A small lesson", "none");
  l.Scene(PlainScene(text));
  l.Explore(ExploreOwn("two animations and an equation switch", text,
                       {Words("button"), Words("button"), Words("equation"), Words("animation"), Words("animation")}));
  l.Building(ExplorePicture(text, false));
  for (int g = 0; g < 4; ++g) l.Game(DrawingGame(text));
  l.Baobao(ExplorePicture(text, false));
  // Done is the one step that receives the table, so a table that does not fit the screens shows
  // up here, after they have all been added.
  return l.Done(narration);
}

// One row for each sound of SmallLesson, plus the objectives. The fault cases below start from
// these rows, so a new sound in SmallLesson needs a row here too.
constexpr NarrationRow kSmall[] = {
    {"Caidan_Mubiao.mp3", "We will look."}, {"Qingjing_Intro.mp3", "A story."}, {"TanMi1_Intro.mp3", "Press it."},
    {"TanMi1_Sd1.mp3", "It moves."},        {"TanMi2_Intro.mp3", "Build."},     {"Game1_Intro.mp3", "Draw one."},
    {"Game2_Intro.mp3", "Draw two."},       {"Game3_Intro.mp3", "Draw three."}, {"Game4_Intro.mp3", "Draw four."},
    {"Baobao_Intro.mp3", "Your turn."},
};

TEST(NarrationTables, TheBuilderGivesEachScreenItsTexts) {
  const LessonSpec l = SmallLesson({kSmall, std::size(kSmall)});
  EXPECT_EQ(l.objectives, "We will look.");
  // An assertion, since the lines below index the list. The scene is 0, the exploration 1, the
  // building screen 2, the games 3 to 6 and the baobao screen 7.
  ASSERT_EQ(l.screens.size(), 8u);
  EXPECT_EQ(l.screens[1].narration.intro, "Press it.");
  ASSERT_EQ(l.screens[1].narration.sounds.size(), 1u);
  EXPECT_EQ(l.screens[1].narration.sounds[0].text, "It moves.");
  EXPECT_EQ(l.screens[6].narration.intro, "Draw four.");
  EXPECT_EQ(l.screens[7].narration.intro, "Your turn.");
}

TEST(NarrationTables, AMissingMisspeltUnusedOrDoubledRowIsAFault) {
  struct Case {
    std::string what;
    std::string drop;                 // a row left out
    std::vector<NarrationRow> extra;  // rows added
    std::vector<std::string> faults;
  };
  // A misspelt name counts as two faults: the right file has no text, and the wrong one is spoken
  // by no screen. The missing file is reported first.
  const std::vector<Case> cases = {
      {"a complete table", "", {}, {}},
      {"no objectives", "Caidan_Mubiao.mp3", {}, {"lesson 5: no text for Caidan_Mubiao.mp3"}},
      {"no numbered sound", "TanMi1_Sd1.mp3", {}, {"lesson 5: no text for TanMi1_Sd1.mp3"}},
      {"a misspelt file",
       "Baobao_Intro.mp3",
       {{"BaoBao_Intro.mp3", "Your turn."}},
       {"lesson 5: no text for Baobao_Intro.mp3", "lesson 5: BaoBao_Intro.mp3 is spoken by no screen"}},
      {"a sound the screen does not play",
       "",
       {{"TanMi1_Sd2.mp3", "More."}},
       {"lesson 5: TanMi1_Sd2.mp3 is spoken by no screen"}},
      {"a game the lesson has not",
       "",
       {{"Game5_Intro.mp3", "Draw five."}},
       {"lesson 5: Game5_Intro.mp3 is spoken by no screen"}},
      {"a file given twice", "", {{"Game1_Intro.mp3", "Draw."}}, {"lesson 5: Game1_Intro.mp3 is given twice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<NarrationRow> rows;
    for (const NarrationRow& r : kSmall)
      if (r.file != c.drop) rows.push_back(r);
    // Added rows follow the kept ones, so the extra Game1_Intro.mp3 is the second of its name.
    rows.insert(rows.end(), c.extra.begin(), c.extra.end());
    // The table is given a pointer into rows, so rows must stay alive and unchanged until
    // SmallLesson returns.
    const NarrationTable table{rows.data(), rows.size()};
    if (c.faults.empty()) {
      EXPECT_NO_THROW(SmallLesson(table));
      continue;
    }
    try {
      SmallLesson(table);
      ADD_FAILURE() << "no fault reported";
    } catch (const std::logic_error& e) {
      // The exception carries all faults in one message, joined by "; ", so both their order and
      // their wording are compared.
      std::string all = c.faults.front();
      for (size_t i = 1; i < c.faults.size(); ++i) all += "; " + c.faults[i];
      EXPECT_EQ(std::string(e.what()), all);
    }
  }
}

}  // namespace
