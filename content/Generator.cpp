/*
 * Run works out which sounds are needed, has them made on a second thread while it builds and
 * saves the movies, then collects the sound results and clears out stale files. The set `made`
 * ties this together: it holds the normalised path of every movie and sound that belongs to the
 * output, and RemoveStale deletes only what is not in it. Counts and errors gather in one Summary,
 * which also decides whether anything is removed.
 */
#include "content/Generator.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <iterator>

#include "Codes/Catalogue/ScreenKinds.h"
#include "content/CheerMovie.h"
#include "content/HomeMovie.h"
#include "content/MenuMovie.h"
#include "content/ScreenMovie.h"
#include "content/SoundList.h"
#include "content/SoundMaker.h"
#include "content/TryAgainMovie.h"
#include "runtime/MovieJson.h"

namespace content {

namespace fs = std::filesystem;

void Generator::Save(const MovieOut& m, Summary& s, std::set<std::string>& made) const {
  fs::path target = fs::path(opt_.outDir) / m.path;
  std::error_code ec;
  // A failure here does not throw and is not reported on its own; the result of the save below is
  // what counts.
  fs::create_directories(target.parent_path(), ec);
  std::string why;
  switch (rt::MovieJson::Save(m.data, target.string(), &why)) {
    case rt::MovieJson::Saved::Written: ++s.written; break;
    case rt::MovieJson::Saved::Unchanged: ++s.unchanged; break;
    case rt::MovieJson::Saved::Failed: s.errors.push_back(m.path + ": " + why); break;
  }
  // Normalised as in RemoveStale, since paths are compared as text: "./out/Index" and "out/Index"
  // would otherwise differ. A failed movie is entered too.
  made.insert(target.lexically_normal().string());
}

void Generator::RemoveStale(const std::set<std::string>& made, Summary& s) const {
  // Files are gathered first and deleted afterwards, so that the folder does not change while it
  // is being walked.
  std::vector<fs::path> stale;
  // Languages/ holds only generated sounds: one no longer made (a language
  // no longer asked for, a text no longer translated) goes.
  for (const auto& [folder, movies] : {std::pair<const char*, bool>{"Volume7", true}, {"Languages", false}}) {
    fs::path root = fs::path(opt_.outDir) / folder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      std::string ext = it->path().extension().string();
      // Sounds count in both folders, movies only in Volume7; files of other types are left alone.
      if (ext != ".mp3" && (!movies || ext != rt::kMovieExt)) continue;
      if (!made.count(it->path().lexically_normal().string())) stale.push_back(it->path());
    }
  }
  std::error_code ec;
  for (const fs::path& p : stale)
    if (fs::remove(p, ec)) ++s.removed;
  // A language no longer built leaves no empty folders behind, which would
  // look like a language there to choose.
  fs::path languages = fs::path(opt_.outDir) / "Languages";
  if (!fs::is_directory(languages, ec)) return;
  std::vector<fs::path> folders;
  for (auto it = fs::recursive_directory_iterator(languages, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory() && !it->is_symlink()) folders.push_back(it->path());
  folders.push_back(languages);
  // Deepest folders first: a parent can only be found empty once its empty subfolders are gone.
  // Languages itself therefore comes last.
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
  });
  for (const fs::path& f : folders)
    if (fs::is_empty(f, ec)) fs::remove(f, ec);
}

Generator::Summary Generator::Run(const std::vector<catalogue::LessonSpec>& lessons) const {
  Summary s;
  std::set<std::string> made;
  const std::string ext = rt::kMovieExt, volume = "Volume7/";

  std::vector<SoundRecipe> sounds = SoundList::For(lessons);
  for (const std::string& code : opt_.languages) {
    const catalogue::NarrationLanguage* language = catalogue::FindNarrationLanguage(code);
    // An unknown code does not end the run, but its error keeps RemoveStale from running.
    if (!language) {
      std::string known;
      for (const catalogue::NarrationLanguage& l : catalogue::NarrationLanguages())
        known += (known.empty() ? "" : ", ") + l.code;
      s.errors.push_back("the catalogue has no narration in the language " + code + " (it has: " + known + ")");
      continue;
    }
    SoundList::Language l = SoundList::For(lessons, *language);
    // Only the two lists of paths are moved out of `l`; its sounds are still needed on the next
    // line.
    s.languages.push_back({language->code, language->name, l.spoken, std::move(l.untranslated), std::move(l.outdated)});
    sounds.insert(sounds.end(), l.sounds.begin(), l.sounds.end());
  }
  // Entered even when sounds are switched off, so that such a run does not take the existing sound
  // files for stale ones.
  for (const SoundRecipe& recipe : sounds) made.insert((fs::path(opt_.outDir) / recipe.path).lexically_normal().string());
  // The sounds are made while the movies are built: after one changed text,
  // speaking its sound takes about as long as building every movie.
  std::future<SoundMaker::Result> spoken;
  // The task reads `sounds` by reference, so the list must not change from here until get()
  // returns. `s` and `made` are used by this thread alone; the task hands back its own Result.
  if (opt_.sounds)
    spoken = std::async(std::launch::async, [this, &sounds] {
      SoundMaker maker(opt_.outDir, opt_.workDir, opt_.jobs);
      return maker.Make(sounds);
    });

  Save({"Index" + ext, HomeMovie::Build()}, s, made);
  for (int k = 1; k <= CheerMovie::kCount; ++k)
    Save({volume + "Shared/Movies/dui" + std::to_string(k) + ext, CheerMovie::Build(k, SoundList::CheerFile(k))}, s,
         made);
  for (int k = 1; k <= TryAgainMovie::kCount; ++k)
    Save({volume + "Shared/Movies/cuo" + std::to_string(k) + ext, TryAgainMovie::Build(k, SoundList::TryAgainFile())}, s,
         made);
  for (const catalogue::LessonSpec& l : lessons) {
    std::string dir = volume + catalogue::LessonFolder(l.lesson) + "/";
    Save({dir + "caidan" + ext, MenuMovie::Build(l)}, s, made);
    for (const catalogue::ScreenSpec& screen : l.screens)
      Save({dir + screen.movie + ext, ScreenMovie::Build(l, screen)}, s, made);
  }

  // Valid only if the task was started. get() waits for it, and its errors must be in `s` before
  // the check below.
  if (spoken.valid()) {
    SoundMaker::Result r = spoken.get();
    s.soundsMade = r.made;
    s.soundsKept = r.kept;
    s.errors.insert(s.errors.end(), r.errors.begin(), r.errors.end());
  }
  // After an error `made` may be incomplete: with a mistyped language code, all sounds of that
  // language would look stale and be deleted.
  if (s.errors.empty()) RemoveStale(made, s);
  return s;
}

}  // namespace content
