#pragma once

#include <string>
#include <utility>
#include <vector>

namespace catalogue {

// Narration in languages other than the volume's own (English, the texts of
// the lesson files). A language holds, per sound file, the text it speaks
// and the English text it was translated from: a translation is used only
// while the English text is still the same, so a narration changed in a
// lesson file is never spoken with its old meaning. Where a language has no
// text, the English sound is heard.
struct Translation {
  int lesson = 0;    // 1 .. kLessons; 0 for the shared sounds
  std::string file;  // the sound file's name, e.g. "Game1_Intro.mp3", "dui2.mp3"
  std::string english;
  std::string text;
};

struct NarrationLanguage {
  std::string code;  // the folder name under Languages/, e.g. "cmn"
  std::string name;  // shown to teachers, e.g. "Mandarin Chinese"
  std::vector<Translation> texts;
  // Words the speech synthesiser says wrongly, and how to write them for it
  // to say them right (for Mandarin: pinyin with tone numbers for a
  // character it reads with the wrong tone). Applied in order, to what is
  // spoken only.
  std::vector<std::pair<std::string, std::string>> sayAs;
};

// The languages the catalogue holds texts for.
const std::vector<NarrationLanguage>& NarrationLanguages();
// One of them by code, or null.
const NarrationLanguage* FindNarrationLanguage(const std::string& code);

// The translation `language` holds for a sound of `lesson` (0: shared), or
// null; its English may no longer be the sound's.
const Translation* FindTranslation(const NarrationLanguage& language, int lesson, const std::string& file);
// What `language` says for a sound of `lesson` (0: shared) whose English text
// is `english`, or null when it has no translation of that text.
const std::string* Translate(const NarrationLanguage& language, int lesson, const std::string& file,
                             const std::string& english);

// `text` as the speech synthesiser is given it: with the language's sayAs
// replacements made.
std::string SpokenForm(const NarrationLanguage& language, std::string text);

// The Mandarin texts (Mandarin.cpp).
NarrationLanguage Mandarin();

}  // namespace catalogue
