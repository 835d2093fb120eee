/*
 * Looks up narration languages and their translations by linear search, where the first match
 * wins. The pointers handed out point into the language list or the given language, so they are
 * valid only as long as that is.
 */
#include "Languages.h"

namespace catalogue {

const std::vector<NarrationLanguage>& NarrationLanguages() {
  static const std::vector<NarrationLanguage> languages = {Mandarin()};
  return languages;
}

const NarrationLanguage* FindNarrationLanguage(const std::string& code) {
  for (const NarrationLanguage& l : NarrationLanguages())
    if (l.code == code) return &l;
  return nullptr;
}

const Translation* FindTranslation(const NarrationLanguage& language, int lesson, const std::string& file) {
  for (const Translation& t : language.texts)
    if (t.lesson == lesson && t.file == file) return &t;
  return nullptr;
}

const std::string* Translate(const NarrationLanguage& language, int lesson, const std::string& file,
                             const std::string& english) {
  const Translation* t = FindTranslation(language, lesson, file);
  return t && t->english == english ? &t->text : nullptr;
}

// Works on its own copy of the text. Later pairs also see what earlier pairs put in, so their
// order matters.
std::string SpokenForm(const NarrationLanguage& language, std::string text) {
  for (const auto& [word, said] : language.sayAs) {
    // An empty word would be found at every position and the inner loop would never end.
    if (word.empty()) continue;
    // Stepping past the inserted text keeps a replacement that contains its own word from being
    // replaced again: with "ab" to "abc", "abab" becomes "abcabc".
    for (size_t at = 0; (at = text.find(word, at)) != std::string::npos; at += said.size())
      text.replace(at, word.size(), said);
  }
  return text;
}

}  // namespace catalogue
