#pragma once

#include <string>
#include <vector>

#include "content/SoundRecipe.h"

namespace content {

// Makes MP3 files from their recipes, several at a time. A file whose tag
// already holds the recipe's stamp (for the voice that speaks it) is left
// alone; every other file is made in a working folder, checked (each
// program's exit status, a measured loudness, a non-empty MP3) and only then
// moved into place, so a failure never leaves a broken file.
//
// With festival as the voice, each job slot keeps one festival session
// running for all its sentences. When festival fails on a sentence (it
// stops, hangs or writes no sound), that sentence is spoken by espeak-ng
// instead and stamped as such, with one line in `notes`; when festival
// cannot load its voice at all, the rest of the run is spoken by espeak-ng.
class SoundMaker {
 public:
  struct Result {
    int made = 0;
    int kept = 0;
    std::vector<std::string> errors;  // one line per failed sound
    std::vector<std::string> notes;   // one line per sound espeak-ng spoke in festival's place
  };

  SoundMaker(std::string outDir, std::string workDir, int jobs, Voice voice = Voice::Default());

  // The first of `tools` that cannot be run, or "" when all can.
  static std::string MissingTool(const std::vector<std::string>& tools);
  // The stamp kept in an MP3's tag ("" when it has none).
  static std::string ReadStamp(const std::string& path);

  // Makes what is not up to date. Notes are also written to standard error
  // as they happen.
  Result Make(const std::vector<SoundRecipe>& sounds) const;

 private:
  class Festival;
  struct Shared;
  // Makes one sound; "" on success, else what went wrong.
  std::string MakeOne(const SoundRecipe& recipe, int slot, Festival& festival, Shared& shared) const;
  // Runs the steps for voice `v`; "" on success. Sets `voiceFailed` when the
  // speaking step is what failed.
  std::string Run(const SoundRecipe& recipe, const Voice& v, int slot, Festival& festival, bool& voiceFailed) const;

  std::string outDir_;
  std::string workDir_;
  int jobs_;
  Voice voice_;
};

}  // namespace content
