// velunto_content: writes the application folder's content (the home movie
// and the volume folder) into a folder, normally the build folder beside the
// program. Run by the build; see docs/content.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/Generator.h"
#include "Codes/Catalogue/Catalogue.h"
#include "content/SoundList.h"
#include "content/SoundMaker.h"

namespace {

// Returns 2 so that main can end with "return Usage();" on a bad command line; a missing tool or
// errors from the run give 1 instead.
int Usage() {
  std::fprintf(stderr,
               "usage: velunto_content --out DIR [--work DIR] [--jobs N] [--no-sounds] [--voice festival|espeak]\n"
               "                       [--languages CODE,CODE...]\n");
  return 2;
}

// "cmn,fr" (or "cmn, fr") as {"cmn", "fr"}; empty parts are dropped.
std::vector<std::string> Codes(const std::string& list) {
  std::vector<std::string> codes;
  // The <= is safe because the last part sets end to list.size(), so at becomes one more than that
  // and the loop stops. For "cmn, fr" (7 characters) the comma at 3 gives "cmn", at becomes 4, "
  // fr" is trimmed to "fr", and at becomes 8.
  for (size_t at = 0; at <= list.size();) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    std::string code = list.substr(at, end - at);
    // For a part of spaces alone the search gives npos, so the whole part is erased; below, npos +
    // 1 wraps to 0, which is a valid position in the empty string.
    code.erase(0, code.find_first_not_of(' '));
    code.erase(code.find_last_not_of(' ') + 1);
    if (!code.empty()) codes.push_back(code);
    at = end + 1;
  }
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  content::Generator::Options opt;
  unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number of cores cannot be told, hence the fallback
  // to 2 jobs.
  opt.jobs = cores == 0 ? 2 : static_cast<int>(cores);
#ifdef VELUNTO_LANGUAGES
  opt.languages = Codes(VELUNTO_LANGUAGES);  // the build's languages, unless --languages says otherwise
#endif
  std::string voice = "festival";  // the voice wanted; espeak-ng stands in where festival is missing
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. False when the option is the last argument.
    auto value = [&](std::string& to) {
      if (i + 1 >= argc) return false;
      to = argv[++i];
      return true;
    };
    std::string jobs;
    if (a == "--out") { if (!value(opt.outDir)) return Usage(); }
    else if (a == "--work") { if (!value(opt.workDir)) return Usage(); }
    else if (a == "--jobs") {
      if (!value(jobs)) return Usage();
      // atoi gives 0 for text that does not start with a number, so the check for less than 1
      // turns that away too.
      opt.jobs = std::atoi(jobs.c_str());
      if (opt.jobs < 1) return Usage();
    } else if (a == "--no-sounds") opt.sounds = false;
    else if (a == "--languages") {
      std::string list;
      if (!value(list)) return Usage();
      // Replaces the whole list, so a build's default languages are dropped, not added to.
      opt.languages = Codes(list);
    } else if (a.rfind("--languages=", 0) == 0) opt.languages = Codes(a.substr(12));
    else if (a == "--voice") {
      if (!value(voice) || (voice != "festival" && voice != "espeak")) return Usage();
    }
    else return Usage();
  }
  if (opt.outDir.empty()) return Usage();
  // Waits until the loop is over because --out may follow other options.
  if (opt.workDir.empty()) opt.workDir = opt.outDir + "/.velunto_content";

  const auto& lessons = catalogue::Lessons();
  if (opt.sounds) {
    // Stands as the reason when espeak is chosen, since Find is then not called.
    std::string why = "espeak-ng was asked for";
    content::Voice::SetDefault(voice == "festival" ? content::Voice::Find("festival", &why) : content::Voice::Espeak());
    if (content::Voice::Default().engine != content::Voice::Engine::Festival)
      std::fprintf(stderr, "velunto_content: %s; the sounds are spoken by espeak-ng.\n", why.c_str());
    std::set<std::string> tools;
    for (const auto& s : content::SoundList::For(lessons))
      for (const auto& t : s.Tools()) tools.insert(t);
    // Checked before the generator runs, so a missing tool ends the program before Run starts. The
    // set has already merged tools that several sounds share.
    std::string missing = content::SoundMaker::MissingTool({tools.begin(), tools.end()});
    if (!missing.empty()) {
      std::fprintf(stderr,
                   "velunto_content: %s is missing, so the volume's sounds cannot be made. "
                   "Run ./run.sh or ./test.sh, which install it.\n",
                   missing.c_str());
      return 1;
    }
  }

  auto start = std::chrono::steady_clock::now();
  content::Generator::Summary s = content::Generator(opt).Run(lessons);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& e : s.errors) std::fprintf(stderr, "velunto_content: %s\n", e.c_str());
  // One line per language: how much of the volume it speaks, and where the
  // English sound is heard instead (the first few; the rest are counted).
  for (const auto& l : s.languages) {
    // With 40 spoken and 3 untranslated this gives 37; the cast keeps the subtraction signed.
    int translated = l.spoken - static_cast<int>(l.untranslated.size());
    std::printf("velunto_content: %s (%s): %d of %d spoken sounds translated", l.code.c_str(), l.name.c_str(),
                translated, l.spoken);
    if (!l.untranslated.empty()) {
      std::printf("; %zu heard in English, e.g.", l.untranslated.size());
      for (size_t i = 0; i < l.untranslated.size() && i < 3; ++i)
        std::printf("%s %s", i ? "," : "", l.untranslated[i].c_str());
    }
    if (!l.outdated.empty())
      std::printf("; %zu of these because their English changed since, e.g. %s", l.outdated.size(),
                  l.outdated.front().c_str());
    std::printf("\n");
  }
  std::printf("velunto_content: movies %d written, %d unchanged; sounds %d made, %d unchanged; %d stale removed; %.1f s\n",
              s.written, s.unchanged, s.soundsMade, s.soundsKept, s.removed, secs);
  // Errors do not hold back the summary above, but they make the exit status 1 so that a calling
  // build can notice.
  return s.errors.empty() ? 0 : 1;
}
