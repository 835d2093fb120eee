#include "content/SoundRecipe.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

namespace content {

namespace fs = std::filesystem;

namespace {

// Raise when the way sounds are made changes in a way the steps do not
// show, so that every sound is made again.
constexpr const char* kRecipeVersion = "2";

constexpr const char* kFestivalVoice = "cmu_us_slt_arctic_hts";
constexpr const char* kEspeakVoice = "en-us+f3";
// espeak-ng's words per minute at pace 1: warm and slightly slow.
constexpr double kEspeakWordsPerMinute = 135;
// festival's rate at pace 1: the HTS voice a little slower than it reads
// on its own, as a five-year-old hears best.
constexpr double kFestivalRate = 0.92;

// The full path of `program` as the shell would find it, or "".
std::string OnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t at = 0; at <= dirs.size();) {
    size_t end = dirs.find(':', at);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(at, end - at);
    std::string file = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return file;
    at = end + 1;
  }
  return "";
}

// Whether festival's library beside `program` or a standard one holds the
// voice (voices/<language>/<voice>/festvox/<voice>.scm).
bool FestivalHasVoice(const std::string& program, const std::string& voice) {
  std::vector<fs::path> libs = {"/usr/share/festival", "/usr/local/share/festival", "/usr/lib/festival",
                                "/usr/local/lib/festival"};
  std::error_code ec;
  fs::path real = fs::canonical(program, ec);
  if (!ec) libs.push_back(real.parent_path().parent_path() / "share/festival");
  for (const fs::path& lib : libs) {
    fs::path voices = lib / "voices";
    if (!fs::is_directory(voices, ec)) continue;
    for (const auto& language : fs::directory_iterator(voices, ec))
      if (fs::exists(language.path() / voice / "festvox" / (voice + ".scm"), ec)) return true;
  }
  return false;
}

std::mutex defaultMutex;
std::optional<Voice> defaultVoice;

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", v);
  return buf;
}

}  // namespace

Voice Voice::Festival(std::string program) { return {Engine::Festival, kFestivalVoice, std::move(program)}; }

Voice Voice::Espeak() { return {Engine::Espeak, kEspeakVoice, "espeak-ng"}; }

Voice Voice::Find(const std::string& festivalProgram, std::string* why) {
  std::string found = OnPath(festivalProgram);
  std::string reason;
  if (found.empty()) reason = festivalProgram + " is not installed";
  else if (!FestivalHasVoice(found, kFestivalVoice)) reason = std::string("festival's voice ") + kFestivalVoice + " is not installed";
  if (why) *why = reason;
  return reason.empty() ? Festival(festivalProgram) : Espeak();
}

const Voice& Voice::Default() {
  std::lock_guard<std::mutex> lock(defaultMutex);
  if (!defaultVoice) defaultVoice = Find();
  return *defaultVoice;
}

void Voice::SetDefault(Voice v) {
  std::lock_guard<std::mutex> lock(defaultMutex);
  defaultVoice = std::move(v);
}

std::string Voice::Describe() const { return (engine == Engine::Festival ? "festival " : "espeak-ng ") + name; }

Voice SoundRecipe::SpokenBy(const Voice& preferred) const {
  if (preferred.engine == Voice::Engine::Festival && language == "en") return preferred;
  Voice v = Voice::Espeak();
  if (language != "en") v.name = EspeakVoice(language) + "+f3";
  return v;
}

std::string SoundRecipe::EspeakVoice(const std::string& language) {
  // espeak-ng's "cmn" voice reads most Chinese characters as English
  // letters and numbers; its pinyin voice reads characters in Mandarin, with
  // their tones, as well as pinyin.
  if (language == "cmn") return "cmn-latn-pinyin";
  return language;
}

std::vector<std::vector<std::string>> SoundRecipe::Commands(const Voice& v) const {
  std::vector<std::vector<std::string>> c;
  const bool speech = source == Source::Speech;
  if (!speech) {
    // A soft wooden click: a short plucked tone that dies away quickly.
    c.push_back({"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", "{raw}", "synth", "0.09", "pluck", "1047", "fade",
                 "0", "0.09", "0.07"});
  } else if (v.engine == Voice::Engine::Festival) {
    c.push_back({"festival", v.name, Number(kFestivalRate * pace), text, "{raw}"});
  } else {
    c.push_back({"espeak-ng", "-v", v.name, "-s", std::to_string(std::lround(kEspeakWordsPerMinute * pace)), "-w",
                 "{raw}", text});
  }
  // Trim the silence the voice leaves at either end, shift the pitch, and
  // measure the loudness of what is left.
  std::vector<std::string> trim = {"sox", "{raw}", "-c", "1", "-b", "16", "{trim}"};
  if (speech) trim.insert(trim.end(), {"silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse"});
  if (pitchCents != 0) trim.insert(trim.end(), {"pitch", std::to_string(pitchCents)});
  trim.insert(trim.end(), {"rate", "22050", "stats"});
  c.push_back(trim);
  // Bring it to the volume's loudness and pad it: the click stays unpadded,
  // as it answers a touch.
  std::vector<std::string> level = {"sox", "{trim}", "{wav}", "gain", "{gain}"};
  if (speech) level.insert(level.end(), {"pad", Number(kPaddingSeconds), Number(kPaddingSeconds)});
  c.push_back(level);
  c.push_back({"lame", "--quiet", "-m", "m", "-b", "48", "-q", "5", "--id3v1-only", "--tc", "{stamp}", "{wav}", "{mp3}"});
  return c;
}

std::string SoundRecipe::Stamp(const Voice& v) const {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](const std::string& s) {
    for (unsigned char ch : s) {
      h ^= ch;
      h *= 1099511628211ull;
    }
    h ^= 0x1f;
    h *= 1099511628211ull;
  };
  mix(kRecipeVersion);
  mix(Number(kLoudnessDb));
  mix(Number(kHeadroomDb));
  // The volume's own language leaves the stamp as it always was; any other
  // is part of it (as is its voice, below).
  if (source == Source::Speech && language != "en") mix("language " + language);
  if (source == Source::Speech) mix(v.Describe());
  for (const auto& cmd : Commands(v))
    for (const auto& arg : cmd) mix(arg);
  char buf[32];
  std::snprintf(buf, sizeof buf, "vc%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::vector<std::string> SoundRecipe::Tools() const {
  if (source == Source::Speech) return {"espeak-ng", "sox", "lame"};
  return {"sox", "lame"};
}

}  // namespace content
