/*
 * Stands in for the sound system: Play hands out a channel that counts as playing until it is
 * ended by hand, and keeps it in a list in starting order. No clock runs, so a sound lasts until
 * Stop, StopAll or Finish.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Sound.h"

namespace velunto_test {

// A sound system that records what plays and lets a test end sounds.
class FakeSound : public rt::SoundSystem {
 public:
  class FakeChannel : public rt::Channel {
   public:
    explicit FakeChannel(std::string p) : path(std::move(p)) {}
    void Stop() override {
      if (!playing) return;
      playing = false;
      ++stops;
      // A sound that is cut off must not start what was to follow it; Finish runs the completion
      // instead.
      DropCompletion();
    }
    bool Playing() const override { return playing; }
    void Finish() {
      if (!playing) return;
      // Cleared before the callback, which may start the next sound and must find this one ended.
      playing = false;
      Complete();
    }
    std::string path;
    bool playing = true;
    int stops = 0;
  };

  std::shared_ptr<rt::Channel> Play(const std::string& path) override {
    auto c = std::make_shared<FakeChannel>(path);
    channels.push_back(c);
    return c;
  }
  void StopAll() override {
    ++stopAlls;
    for (auto& c : channels) c->Stop();
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (auto& c : channels) out.push_back(c->path);
    return out;
  }
  std::vector<std::string> Playing() const {
    std::vector<std::string> out;
    for (auto& c : channels)
      if (c->playing) out.push_back(c->path);
    return out;
  }
  // Needs at least one sound, since back() on an empty vector is undefined.
  FakeChannel& Last() { return *channels.back(); }

  std::vector<std::shared_ptr<FakeChannel>> channels;
  int stopAlls = 0;
};

}  // namespace velunto_test
