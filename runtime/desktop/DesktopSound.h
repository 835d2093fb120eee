#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/Sound.h"

struct Mix_Chunk;

namespace rt {

class DesktopChannel;

// The program's sound output on the audio device, through SDL2_mixer.
//
// Sounds are decoded whole on first use and kept by path in a cache of at
// most kCacheBytes of decoded samples: when it is over, the sounds used
// longest ago that no mixer channel plays are freed (a spoken lesson sound is
// decoded again, in a few milliseconds, when it is next played). A file that
// cannot be decoded is logged once and remembered as such. Each plays on a
// free mixer channel. When a sound ends by itself the mixer tells us on its
// audio thread; we only post an SDL event there, and the end is reported on
// the main loop (HandleEvent). A sound we stop never reports: SDL_mixer calls
// the same callback synchronously inside Mix_HaltChannel, and a report can
// still be queued when the channel is stopped or reused, so each report
// carries the channel's generation and stale ones are dropped.
//
// Without a usable audio device it tries SDL's dummy driver (sounds "play"
// silently and still end on time); if that fails too, or MP3 decoding is not
// available, it runs silent: channels play nothing and never complete. Either
// case writes one line to the debug log.
//
// One instance at a time (the mixer is process-wide). Needs SDL's event
// queue: SDL_Init(SDL_INIT_EVENTS) or the video subsystem.
class DesktopSound : public SoundSystem {
 public:
  static constexpr int kChannels = 32;
  static constexpr size_t kCacheBytes = 8u << 20;

  DesktopSound();
  ~DesktopSound() override;
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;

  std::shared_ptr<Channel> Play(const std::string& path) override;
  void StopAll() override;

  // Handles the mixer's end-of-sound events; false for other events.
  bool HandleEvent(const SDL_Event& e);
  // Reports ends found outside the event path (see Play). Call once per turn
  // of the loop.
  void Pump();

  bool Open() const { return open_; }        // an audio device (maybe the dummy one) is open
  bool CanPlayMp3() const { return mp3_; }   // and MP3 files decode
  const std::string& Driver() const { return driver_; }
  // Decoded sounds held, and their bytes.
  size_t CachedSounds() const { return chunks_.size(); }
  size_t CachedBytes() const { return cachedBytes_; }

 private:
  friend class DesktopChannel;
  struct Slot {
    std::weak_ptr<DesktopChannel> channel;
    uint32_t generation = 0;
  };
  struct Cached {
    Mix_Chunk* chunk = nullptr;
    uint64_t lastUse = 0;
    std::string stamp;  // the file's size and time when it was decoded
  };
  Mix_Chunk* Load(const std::string& path);
  // Frees the sounds used longest ago, not playing, while over kCacheBytes.
  void Trim();
  int FreeChannel();
  void Finished(int channel, uint32_t generation);
  void StopChannel(DesktopChannel& c);

  bool open_ = false;
  bool mp3_ = false;
  bool audioInit_ = false;
  std::string driver_;
  std::shared_ptr<DesktopSound*> self_;  // channels reach the system through this, or learn it is gone
  std::unordered_map<std::string, Cached> chunks_;
  std::unordered_set<std::string> unreadable_;  // logged once each
  size_t cachedBytes_ = 0;
  uint64_t uses_ = 0;
  std::vector<Slot> slots_;
  std::vector<std::weak_ptr<DesktopChannel>> ended_;
};

}  // namespace rt
