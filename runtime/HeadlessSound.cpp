/*
 * Turns each play request into a channel that runs for the file's length in stage time. Play()
 * records the path, takes the length from a per-path cache and, if there is one, starts the
 * channel and keeps a weak reference. StopAll(), Playing() and the destructor work through those
 * references.
 */
#include "HeadlessSound.h"

#include <algorithm>

#include "HeadlessChannel.h"
#include "Log.h"
#include "Mp3Info.h"

namespace rt {

HeadlessSound::HeadlessSound(Stage& stage) : stage_(stage) {}

HeadlessSound::~HeadlessSound() {
  for (auto& w : channels_)
    if (auto c = w.lock()) c->Detach();
}

std::optional<double> HeadlessSound::LengthMs(const std::string& path) {
  auto it = lengths_.find(path);
  if (it == lengths_.end()) {
    std::optional<double> ms;
    if (auto info = Mp3Info::Read(path)) ms = info->DurationMs();
    else Log::Write("sound: cannot play " + path + ": missing, unreadable or not an MP3 file");
    // A failure is cached as an empty optional, so a bad file is read and logged once.
    it = lengths_.emplace(path, ms).first;
  }
  return it->second;
}

std::shared_ptr<Channel> HeadlessSound::Play(const std::string& path) {
  // At 2000 entries the oldest 1000 go at once, leaving 1001 after the push below.
  if (played_.size() >= 2 * kPlayedWindow) played_.erase(played_.begin(), played_.end() - static_cast<long>(kPlayedWindow));
  played_.push_back(path);
  auto channel = std::make_shared<HeadlessChannel>();
  if (auto ms = LengthMs(path)) {
    channel->Start(stage_, *ms);
    std::erase_if(channels_, [](const std::weak_ptr<HeadlessChannel>& w) {
      auto c = w.lock();
      return !c || !c->Playing();
    });
    channels_.push_back(channel);
  }
  return channel;
}

void HeadlessSound::StopAll() {
  auto channels = std::move(channels_);
  channels_.clear();
  for (auto& w : channels)
    if (auto c = w.lock()) c->Stop();
}

int HeadlessSound::Playing() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const std::weak_ptr<HeadlessChannel>& w) {
    auto c = w.lock();
    return c && c->Playing();
  }));
}

}  // namespace rt
