#pragma once

#include <string>
#include <vector>

#include "Codes/Catalogue/LessonSpec.h"
#include "Codes/Catalogue/Languages/Languages.h"
#include "content/SoundRecipe.h"

namespace content {

// Every sound file of the volume, with paths relative to the output folder:
// the shared sounds, the cheers and the try-again line beside the feedback
// movies, and per lesson the menu's introduction and objectives and every
// screen's introduction and numbered sounds.
class SoundList {
 public:
  static std::vector<SoundRecipe> For(const std::vector<catalogue::LessonSpec>& lessons);

  // The same sounds in another language, under LanguageFolder(code) in the
  // volume folder's layout (Languages/cmn/lession5/Sounds/Game1_Intro.mp3,
  // Languages/cmn/Shared/Sounds/Game_Title.mp3), spoken with the same pace,
  // pitch, loudness and padding (the text as SpokenForm gives it). A sound
  // the language has no text for, or no text for its English as it is now, is
  // left out and listed in `untranslated` (its path in the volume folder):
  // the program then plays the English one. The click is not speech and is
  // never in a language folder.
  struct Language {
    std::vector<SoundRecipe> sounds;
    std::vector<std::string> untranslated;
    // Among them, those the language has a translation for whose English
    // text has changed since.
    std::vector<std::string> outdated;
    int spoken = 0;  // speech sounds of the volume, translated or not
  };
  static Language For(const std::vector<catalogue::LessonSpec>& lessons, const catalogue::NarrationLanguage& language);
  // "Languages/<code>/", relative to the application folder.
  static std::string LanguageFolder(const std::string& code);

  // File names (relative to Volume7/Shared/Movies/) of the feedback sounds.
  static std::string CheerFile(int k);
  static std::string TryAgainFile();
};

}  // namespace content
