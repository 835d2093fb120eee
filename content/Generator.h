#pragma once

#include <set>
#include <string>
#include <vector>

#include "Codes/Catalogue/LessonSpec.h"
#include "runtime/MovieData.h"

namespace content {

// Writes the application folder's content: the home movie Index<ext> and the
// volume folder Volume7/ with the lessons' menus and screens, the feedback
// movies and every sound, and for each narration language asked for its
// sounds under Languages/<code>/ in the volume folder's layout. Files whose
// bytes would not change are not touched; movie and sound files of the
// volume folder, and sound files of Languages/, that the run did not make
// are removed.
class Generator {
 public:
  struct Options {
    std::string outDir;   // the application folder
    std::string workDir;  // scratch files
    int jobs = 2;         // sounds made at a time
    bool sounds = true;
    std::vector<std::string> languages;  // codes of the catalogue's narration languages
  };
  // A narration language's sounds: how many of the volume's spoken sounds
  // it has a text for; the others are heard in English.
  struct LanguageSummary {
    std::string code, name;
    int spoken = 0;
    std::vector<std::string> untranslated;  // paths in the volume folder
    std::vector<std::string> outdated;      // of those, translated from an older English text
  };
  struct Summary {
    int written = 0;     // movie files written
    int unchanged = 0;   // movie files left as they were
    int removed = 0;     // stale files removed
    int soundsMade = 0;
    int soundsKept = 0;
    std::vector<LanguageSummary> languages;
    std::vector<std::string> errors;
  };

  explicit Generator(Options o) : opt_(std::move(o)) {}
  Summary Run(const std::vector<catalogue::LessonSpec>& lessons) const;

 private:
  struct MovieOut {
    std::string path;  // relative to the output folder
    rt::MovieData data;
  };
  void Save(const MovieOut& m, Summary& s, std::set<std::string>& made) const;
  void RemoveStale(const std::set<std::string>& made, Summary& s) const;

  Options opt_;
};

}  // namespace content
