#include "SoundOverlay.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "Log.h"
#include "Mp3Info.h"
#include "Sound.h"
#include "Stage.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// The parts of a path, without the empty part a trailing separator leaves.
std::vector<fs::path> Parts(const fs::path& p) {
  std::vector<fs::path> parts;
  for (const fs::path& part : p)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

class OverlaySound : public SoundSystem {
 public:
  OverlaySound(SoundSystem& inner, const std::string& contentRoot, std::vector<fs::path> folders)
      : inner_(inner), root_(Parts(fs::path(contentRoot).lexically_normal())), folders_(std::move(folders)) {}

  SoundSystem& Inner() const { return inner_; }

  std::shared_ptr<Channel> Play(const std::string& path) override {
    if (std::optional<fs::path> below = BelowRoot(path)) {
      for (const fs::path& folder : folders_) {
        fs::path file = folder / *below;
        if (Usable(file)) {
          Log::Write("sound: " + path + " from " + file.string());
          return inner_.Play(file.string());
        }
      }
    }
    return inner_.Play(path);
  }
  void StopAll() override { inner_.StopAll(); }

 private:
  // The path below the content root, or nothing when the path, normalised,
  // does not lie under it.
  std::optional<fs::path> BelowRoot(const std::string& path) const {
    std::vector<fs::path> parts = Parts(fs::path(path).lexically_normal());
    if (parts.size() <= root_.size()) return std::nullopt;
    for (size_t i = 0; i < root_.size(); ++i)
      if (parts[i] != root_[i]) return std::nullopt;
    fs::path below;
    for (size_t i = root_.size(); i < parts.size(); ++i) {
      if (parts[i] == ".." || parts[i] == "." || parts[i].has_root_name() || parts[i].has_root_directory())
        return std::nullopt;
      below /= parts[i];
    }
    return below;
  }

  // Whether `file` is a regular, non-empty MP3 file that can be read. The
  // answer is kept while the file's size and time stay the same, so a sound
  // played again costs one look at the file.
  bool Usable(const fs::path& file) {
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    uintmax_t size = fs::file_size(file, ec);
    if (ec || size == 0) return false;
    fs::file_time_type time = fs::last_write_time(file, ec);
    if (ec) return false;
    Checked& c = checked_[file.string()];
    if (!c.known || c.size != size || c.time != time) {
      c = {true, size, time, Mp3Info::Read(file.string()).has_value()};
      if (!c.mp3) Log::Write("sound: " + file.string() + " is not a readable MP3 file; the generated sound plays");
    }
    // Still readable (its permissions may have changed since it was looked at).
    return c.mp3 && std::ifstream(file, std::ios::binary).good();
  }

  struct Checked {
    bool known = false;
    uintmax_t size = 0;
    fs::file_time_type time{};
    bool mp3 = false;
  };

  SoundSystem& inner_;
  std::vector<fs::path> root_;
  std::vector<fs::path> folders_;
  std::map<std::string, Checked> checked_;
};

// The overlay of each stage that has one. The stage holds only a plain
// pointer to its sound system, so the overlays are kept here; one per stage,
// replaced when a stage asks again.
std::map<const Stage*, std::unique_ptr<OverlaySound>>& Overlays() {
  static std::map<const Stage*, std::unique_ptr<OverlaySound>> overlays;
  return overlays;
}

}  // namespace

void OverlaySounds(Stage& stage, const std::string& contentRoot, std::vector<std::string> folders) {
  SoundSystem* current = stage.Sound();
  if (!current) {
    Log::Write("sound: no sound system to lay voice folders over");
    return;
  }
  auto& overlays = Overlays();
  auto mine = overlays.find(&stage);
  SoundSystem* inner = current;
  if (mine != overlays.end() && mine->second.get() == current) inner = &mine->second->Inner();

  std::vector<fs::path> kept;
  for (const std::string& f : folders) {
    std::error_code ec;
    if (fs::is_directory(f, ec)) {
      Log::Write("sound: sounds of " + contentRoot + " are looked for first in " + f);
      kept.emplace_back(f);
    } else {
      Log::Write("sound: voice folder " + f + " does not exist; it is not used");
    }
  }
  if (kept.empty()) {
    // Nothing to look in: the stage plays its own sounds directly.
    stage.SetSound(inner);
    if (mine != overlays.end()) overlays.erase(mine);
    return;
  }
  auto overlay = std::make_unique<OverlaySound>(*inner, contentRoot, std::move(kept));
  stage.SetSound(overlay.get());
  overlays[&stage] = std::move(overlay);
}

}  // namespace rt
