#pragma once

#include <vector>

#include "Codes/Catalogue/LessonSpec.h"
#include "content/SoundRecipe.h"

namespace content {

// Every sound file of the volume, with paths relative to the output folder:
// the shared sounds, the cheers and the try-again line beside the feedback
// movies, and per lesson the menu's introduction and objectives and every
// screen's introduction and numbered sounds.
class SoundList {
 public:
  static std::vector<SoundRecipe> For(const std::vector<catalogue::LessonSpec>& lessons);
  // File names (relative to Volume7/Shared/Movies/) of the feedback sounds.
  static std::string CheerFile(int k);
  static std::string TryAgainFile();
};

}  // namespace content
