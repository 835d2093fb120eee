#pragma once

#include <string>
#include <vector>

#include "content/SoundRecipe.h"

namespace content {

// Makes MP3 files from their recipes, several at a time. A file whose tag
// already holds the recipe's stamp is left alone; every other file is made in
// a working folder, checked (each program's exit status, a non-empty MP3)
// and only then moved into place, so a failure never leaves a broken file.
class SoundMaker {
 public:
  struct Result {
    int made = 0;
    int kept = 0;
    std::vector<std::string> errors;  // one line per failed sound
  };

  SoundMaker(std::string outDir, std::string workDir, int jobs);

  // The first of `tools` that cannot be run, or "" when all can.
  static std::string MissingTool(const std::vector<std::string>& tools);
  // The stamp kept in an MP3's tag ("" when it has none).
  static std::string ReadStamp(const std::string& path);

  Result Make(const std::vector<SoundRecipe>& sounds) const;

 private:
  // Makes one sound; "" on success, else what went wrong.
  std::string MakeOne(const SoundRecipe& recipe, int slot) const;

  std::string outDir_;
  std::string workDir_;
  int jobs_;
};

}  // namespace content
