#include "Codes/Catalogue/Languages/Languages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "content/Generator.h"
#include "content/SoundList.h"
#include "content/SoundMaker.h"
#include "runtime/Mp3Info.h"

namespace {

namespace fs = std::filesystem;
using catalogue::NarrationLanguage;
using content::SoundList;
using content::SoundRecipe;

// A lesson with one screen that has an introduction and one numbered sound.
catalogue::LessonSpec SmallLesson() {
  catalogue::LessonSpec l;
  l.lesson = 3;
  l.title = "Hopping";
  l.objectives = "We will hop.";
  catalogue::ScreenSpec s;
  s.movie = "game1";
  s.label = "Game1";
  s.narration.intro = "Hop to ten.";
  s.narration.sounds = {{1, "One hop."}};
  l.screens = {s};
  return l;
}

NarrationLanguage Toy() {
  NarrationLanguage t{"xx", "Toy", {}, {}};
  t.texts = {{0, "Game_Title.mp3", "Let's play!", "PLAY"},
             {0, "dui1.mp3", "Well done!", "WELL"},
             {3, "Game1_Intro.mp3", "Hop to ten.", "HOP TEN"},
             {3, "Game1_Sd1.mp3", "One hop, an older text.", "ONE"},
             {4, "Game1_Intro.mp3", "Hop to ten.", "WRONG LESSON"}};
  t.sayAs = {{"TEN", "10"}};
  return t;
}

// A language's sounds mirror the volume folder under Languages/<code>/, keep
// each sound's pace and pitch, and leave out what has no current text.
TEST(LanguageSounds, MirrorTheVolumeAndLeaveOutWhatIsNotTranslated) {
  const std::vector<catalogue::LessonSpec> lessons = {SmallLesson()};
  SoundList::Language l = SoundList::For(lessons, Toy());
  std::vector<SoundRecipe> english = SoundList::For(lessons);
  EXPECT_EQ(l.spoken, static_cast<int>(english.size()) - 1) << "every sound but the click is speech";

  std::map<std::string, SoundRecipe> byPath;
  for (const SoundRecipe& s : l.sounds) byPath[s.path] = s;
  struct Case {
    std::string path, text;
  };
  for (const Case& c :
       {Case{"Languages/xx/Shared/Sounds/Game_Title.mp3", "PLAY"}, Case{"Languages/xx/Shared/Movies/dui1.mp3", "WELL"},
        Case{"Languages/xx/lession3/Sounds/Game1_Intro.mp3", "HOP 10"}}) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(byPath.count(c.path));
    EXPECT_EQ(byPath[c.path].text, c.text);
    EXPECT_EQ(byPath[c.path].language, "xx");
  }
  EXPECT_EQ(byPath.size(), 3u);
  for (const SoundRecipe& e : english) {
    auto it = byPath.find("Languages/xx/" + e.path.substr(std::string("Volume7/").size()));
    if (it == byPath.end()) continue;
    EXPECT_EQ(it->second.pace, e.pace) << e.path;
    EXPECT_EQ(it->second.pitchCents, e.pitchCents) << e.path;
  }

  std::set<std::string> untranslated(l.untranslated.begin(), l.untranslated.end());
  EXPECT_EQ(untranslated.size(), l.untranslated.size());
  EXPECT_EQ(static_cast<int>(untranslated.size() + l.sounds.size()), l.spoken);
  for (const char* p : {"Volume7/lession3/Sounds/Game1_Sd1.mp3", "Volume7/lession3/Sounds/Caidan_Intro.mp3",
                        "Volume7/Shared/Movies/cuo.mp3"})
    EXPECT_TRUE(untranslated.count(p)) << p;
  EXPECT_EQ(l.outdated, std::vector<std::string>{"Volume7/lession3/Sounds/Game1_Sd1.mp3"});
}

TEST(LanguageSounds, SpokenFormReplacesEveryOccurrenceInOrder) {
  NarrationLanguage l{"xx", "Toy", {}, {}};
  l.sayAs = {{"ab", "b"}, {"b", "cc"}, {"", "never"}};
  struct Case {
    const char* text;
    const char* spoken;
  };
  for (Case c : {Case{"ab ab", "cc cc"}, Case{"abb", "cccc"}, Case{"x", "x"}, Case{"", ""}})
    EXPECT_EQ(catalogue::SpokenForm(l, c.text), c.spoken) << c.text;
}

// Another language is spoken by espeak-ng with its own voice, and its stamp
// differs from the English sound's of the same text, so that neither is
// taken for the other.
TEST(LanguageSounds, StampAndVoiceFollowTheLanguage) {
  SoundRecipe en;
  en.path = "a.mp3";
  en.text = "十";
  SoundRecipe cmn = en, fr = en;
  cmn.language = "cmn";
  fr.language = "fr";
  const content::Voice festival = content::Voice::Festival(), espeak = content::Voice::Espeak();
  EXPECT_EQ(cmn.SpokenBy(festival).engine, content::Voice::Engine::Espeak);
  EXPECT_EQ(cmn.SpokenBy(festival).name, "cmn-latn-pinyin+f3");
  EXPECT_EQ(cmn.SpokenBy(festival).name, cmn.SpokenBy(espeak).name);
  std::set<std::string> stamps = {en.Stamp(espeak), cmn.Stamp(cmn.SpokenBy(espeak)), fr.Stamp(fr.SpokenBy(espeak))};
  EXPECT_EQ(stamps.size(), 3u);
}

// The Mandarin texts: one per sound, Chinese, and about sounds the volume
// has; the shared sounds are all translated from their current English.
TEST(Mandarin, TextsAreWellFormed) {
  const NarrationLanguage* m = catalogue::FindNarrationLanguage("cmn");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(catalogue::FindNarrationLanguage("xx"), nullptr);
  std::set<std::pair<int, std::string>> keys;
  std::set<std::string> files;  // every sound file name of the volume, by lesson
  for (const auto& s : SoundList::For(catalogue::Lessons())) files.insert(s.path);
  for (const catalogue::Translation& t : m->texts) {
    SCOPED_TRACE(std::to_string(t.lesson) + " " + t.file);
    EXPECT_TRUE(keys.insert({t.lesson, t.file}).second) << "translated twice";
    EXPECT_FALSE(t.english.empty());
    EXPECT_FALSE(t.text.empty());
    bool chinese = false;  // U+4E00..U+9FFF are E4 B8 80 .. E9 BF BF in UTF-8
    for (unsigned char c : t.text) chinese = chinese || (c >= 0xE4 && c <= 0xE9);
    EXPECT_TRUE(chinese) << t.text;
    std::string folder =
        t.lesson == 0 ? "Volume7/Shared/" : "Volume7/" + catalogue::LessonFolder(t.lesson) + "/Sounds/";
    bool known = t.lesson == 0 ? files.count(folder + "Sounds/" + t.file) || files.count(folder + "Movies/" + t.file)
                               : files.count(folder + t.file);
    EXPECT_TRUE(known) << "no such sound in the volume";
  }
  SoundList::Language l = SoundList::For(catalogue::Lessons(), *m);
  for (const std::string& p : l.untranslated) EXPECT_EQ(p.find("/Shared/"), std::string::npos) << p;
}

// What the build made for the languages it was asked for: each translated
// sound a stamped MP3 under Languages/<code>/, and nothing else there.
TEST(LanguageSounds, TheBuildMadeEveryTranslatedSound) {
  const fs::path app = VELUNTO_APP_DIR;
  if (!fs::is_directory(app / "Languages")) GTEST_SKIP() << "this build makes no other narration language";
  for (const auto& folder : fs::directory_iterator(app / "Languages")) {
    const std::string code = folder.path().filename().string();
    SCOPED_TRACE(code);
    const NarrationLanguage* language = catalogue::FindNarrationLanguage(code);
    ASSERT_NE(language, nullptr);
    std::set<std::string> expected;
    for (const SoundRecipe& s : SoundList::For(catalogue::Lessons(), *language).sounds) {
      fs::path file = app / s.path;
      expected.insert(file.lexically_normal().string());
      auto mp3 = rt::Mp3Info::Read(file.string());
      ASSERT_TRUE(mp3) << s.path;
      EXPECT_GT(mp3->DurationMs(), 300) << s.path;
      EXPECT_EQ(content::SoundMaker::ReadStamp(file.string()), s.Stamp()) << s.path;
    }
    for (const auto& f : fs::recursive_directory_iterator(folder.path())) {
      if (!f.is_regular_file()) continue;
      EXPECT_TRUE(expected.count(f.path().lexically_normal().string())) << f.path();
    }
  }
}

// A run of the generator with a language makes its sounds, removes a sound
// of Languages/ that it did not make, and refuses a language the catalogue
// does not hold.
TEST(LanguageSounds, GeneratorMakesTheLanguageAndRemovesStaleSounds) {
  fs::path out = fs::temp_directory_path() / ("velunto_language_test_" + std::to_string(getpid()));
  fs::remove_all(out);
  fs::create_directories(out / "Languages/old/lession1/Sounds");
  std::ofstream(out / "Languages/old/lession1/Sounds/Game1_Intro.mp3") << "not made by this run";

  catalogue::LessonSpec lesson = SmallLesson();
  content::Generator::Options o{out.string(), (out / "work").string(), 2, false, {"cmn"}};
  content::Generator::Summary s = content::Generator(o).Run({lesson});
  EXPECT_TRUE(s.errors.empty());
  ASSERT_EQ(s.languages.size(), 1u);
  EXPECT_EQ(s.languages[0].code, "cmn");
  EXPECT_EQ(s.removed, 1);
  EXPECT_FALSE(fs::exists(out / "Languages/old")) << "a language no longer built leaves no folder";

  o.languages = {"cmn", "xx"};
  s = content::Generator(o).Run({lesson});
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_NE(s.errors[0].find("xx"), std::string::npos) << s.errors[0];
  EXPECT_NE(s.errors[0].find("cmn"), std::string::npos) << s.errors[0];
  fs::remove_all(out);
}

}  // namespace
