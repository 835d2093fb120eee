#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sound.h"

namespace rt {

class HeadlessChannel;
class Stage;

// Sound output for runs without an audio device. Nothing is heard; a channel
// plays for the file's real length in the stage's (virtual) time and then
// reports its end on the loop. A file that cannot be read gives a channel
// that plays nothing and never completes, and one line in the debug log the
// first time.
//
// Destroy the sound system before its stage. Channels may outlive both: once
// the sound system is gone they no longer report anything.
class HeadlessSound : public SoundSystem {
 public:
  explicit HeadlessSound(Stage& stage);
  ~HeadlessSound() override;
  HeadlessSound(const HeadlessSound&) = delete;
  HeadlessSound& operator=(const HeadlessSound&) = delete;

  std::shared_ptr<Channel> Play(const std::string& path) override;
  void StopAll() override;

  // The paths asked for, in order (readable or not): the latest
  // kPlayedWindow at least, 2 x kPlayedWindow at most.
  static constexpr size_t kPlayedWindow = 1000;
  const std::vector<std::string>& Played() const { return played_; }
  // Channels still playing.
  int Playing() const;

 private:
  std::optional<double> LengthMs(const std::string& path);

  Stage& stage_;
  std::map<std::string, std::optional<double>> lengths_;  // by path, read once
  std::vector<std::weak_ptr<HeadlessChannel>> channels_;
  std::vector<std::string> played_;
};

}  // namespace rt
