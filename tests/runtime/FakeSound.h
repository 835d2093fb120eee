#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Sound.h"

namespace rt::testing {

// A sound system that plays nothing and remembers what it was asked.
// Channels play until stopped. Like a real device it keeps no strong
// reference to the channels it hands out.
class FakeSound : public SoundSystem {
 public:
  class FakeChannel : public Channel {
   public:
    explicit FakeChannel(std::string path) : path(std::move(path)) {}
    void Stop() override {
      if (playing_) ++stops;
      playing_ = false;
    }
    bool Playing() const override { return playing_; }
    std::string path;
    int stops = 0;

   private:
    bool playing_ = true;
  };

  std::shared_ptr<Channel> Play(const std::string& path) override {
    auto ch = std::make_shared<FakeChannel>(path);
    played.push_back(ch);
    return ch;
  }
  void StopAll() override {
    for (auto& w : played)
      if (auto ch = w.lock()) ch->Stop();
  }

  std::vector<std::weak_ptr<FakeChannel>> played;
};

}  // namespace rt::testing
