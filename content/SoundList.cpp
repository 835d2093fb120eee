/*
 * Builds the list of sound recipes for the volume, in English or in another language. EachSpeech
 * walks the shared lines and then the lessons, handing each recipe with its lesson number to a
 * callback. The English list puts the click first and keeps every recipe; the language version
 * looks each one up and either rewrites its path and text or reports it as untranslated. Both use
 * the same walk, so a sound added there reaches both.
 */
#include "content/SoundList.h"

#include <functional>
#include <string>

#include "Codes/Catalogue/ScreenKinds.h"
#include "content/CheerMovie.h"
#include "content/TryAgainMovie.h"

namespace content {

namespace {

// Every spoken path must start with this, since the language version cuts off this many
// characters.
const std::string kVolume = "Volume7/";

SoundRecipe Speech(std::string path, std::string text) {
  SoundRecipe s;
  s.path = std::move(path);
  s.text = std::move(text);
  return s;
}

// Every spoken sound of the volume in English, with the lesson it belongs to
// (0: shared), in the order the volume lists them.
void EachSpeech(const std::vector<catalogue::LessonSpec>& lessons,
                const std::function<void(int lesson, SoundRecipe)>& add) {
  const std::string shared = kVolume + "Shared/Sounds/", movies = kVolume + "Shared/Movies/";
  add(0, Speech(shared + "Sd_Mubiao.mp3", "Here is what we will learn."));
  add(0, Speech(shared + "Baobao_Title.mp3", "Baobao time!"));
  add(0, Speech(shared + "Game_Title.mp3", "Let's play!"));
  add(0, Speech(shared + "Qingjing_Title.mp3", "Story time!"));
  add(0, Speech(shared + "TanMi_Title.mp3", "Let's explore!"));

  for (int k = 1; k <= CheerMovie::kCount; ++k) {
    SoundRecipe s = Speech(movies + SoundList::CheerFile(k), CheerMovie::CheerText(k));
    s.pace = 1.12;  // a bright, happy voice: a little quicker and higher
    s.pitchCents = 250;
    add(0, s);
  }
  SoundRecipe again = Speech(movies + SoundList::TryAgainFile(), TryAgainMovie::Text());
  again.pace = 0.88;  // soft and calm: slower and a little lower
  again.pitchCents = -120;
  add(0, again);

  for (const catalogue::LessonSpec& l : lessons) {
    std::string dir = kVolume + catalogue::LessonFolder(l.lesson) + "/Sounds/";
    add(l.lesson, Speech(dir + "Caidan_Intro.mp3", l.MenuIntro()));
    add(l.lesson, Speech(dir + "Caidan_Mubiao.mp3", l.objectives));
    for (const catalogue::ScreenSpec& s : l.screens) {
      // An empty introduction gets no sound; numbered sounds are added without such a test, named
      // by their own number and not their position.
      if (!s.narration.intro.empty()) add(l.lesson, Speech(dir + s.label + "_Intro.mp3", s.narration.intro));
      for (const catalogue::SoundSpec& n : s.narration.sounds)
        add(l.lesson, Speech(dir + s.label + "_Sd" + std::to_string(n.number) + ".mp3", n.text));
    }
  }
}

}  // namespace

std::string SoundList::CheerFile(int k) { return "dui" + std::to_string(k) + ".mp3"; }
std::string SoundList::TryAgainFile() { return "cuo.mp3"; }
std::string SoundList::LanguageFolder(const std::string& code) { return "Languages/" + code + "/"; }

std::vector<SoundRecipe> SoundList::For(const std::vector<catalogue::LessonSpec>& lessons) {
  std::vector<SoundRecipe> v;
  SoundRecipe click;
  click.source = SoundRecipe::Source::Click;
  click.path = kVolume + "Shared/Sounds/Sd_DJ.mp3";
  v.push_back(click);
  EachSpeech(lessons, [&v](int, SoundRecipe s) { v.push_back(std::move(s)); });
  return v;
}

SoundList::Language SoundList::For(const std::vector<catalogue::LessonSpec>& lessons,
                                   const catalogue::NarrationLanguage& language) {
  Language out;
  const std::string folder = LanguageFolder(language.code);
  EachSpeech(lessons, [&](int lesson, SoundRecipe s) {
    // Counted before the lookup, so spoken equals sounds plus untranslated.
    ++out.spoken;
    // The bare file name repeats across lessons, as with Caidan_Intro.mp3, so the lookup needs the
    // lesson number too.
    std::string file = s.path.substr(s.path.rfind('/') + 1);
    const catalogue::Translation* t = catalogue::FindTranslation(language, lesson, file);
    // The English must match exactly: even a changed comma makes a translation outdated.
    if (!t || t->english != s.text) {
      out.untranslated.push_back(s.path);
      if (t) out.outdated.push_back(s.path);
      return;
    }
    // Volume7/Shared/Sounds/Game_Title.mp3 loses its first 8 characters and gains the language
    // folder. Pace and pitch stay, as the recipe is changed in place.
    s.path = folder + s.path.substr(kVolume.size());
    s.text = catalogue::SpokenForm(language, t->text);
    s.language = language.code;
    out.sounds.push_back(std::move(s));
  });
  return out;
}

}  // namespace content
