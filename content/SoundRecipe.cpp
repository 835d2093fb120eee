#include "content/SoundRecipe.h"

#include <cstdint>
#include <cstdio>

namespace content {

namespace {
// Raise when the way sounds are made changes in a way the commands do not
// show, so that every sound is made again.
constexpr const char* kRecipeVersion = "1";
}  // namespace

std::vector<std::vector<std::string>> SoundRecipe::Commands() const {
  std::vector<std::vector<std::string>> c;
  if (source == Source::Speech) {
    c.push_back({"espeak-ng", "-v", voice, "-s", std::to_string(speed), "-p", std::to_string(pitch), "-a",
                 std::to_string(amplitude), "-w", "{wav}", text});
  } else {
    // A soft wooden click: a short plucked tone that dies away quickly.
    c.push_back({"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", "{wav}", "synth", "0.09", "pluck", "1047", "fade",
                 "0", "0.09", "0.07", "vol", "0.5"});
  }
  c.push_back({"lame", "--quiet", "-m", "m", "-b", "48", "-q", "5", "--id3v1-only", "--tc", "{stamp}", "{wav}", "{mp3}"});
  return c;
}

std::string SoundRecipe::Stamp() const {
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
  for (const auto& cmd : Commands())
    for (const auto& arg : cmd) mix(arg);
  char buf[32];
  std::snprintf(buf, sizeof buf, "vc%016llx", static_cast<unsigned long long>(h));
  return buf;
}

std::vector<std::string> SoundRecipe::Tools() const {
  std::vector<std::string> t;
  for (const auto& cmd : Commands()) t.push_back(cmd.front());
  return t;
}

}  // namespace content
