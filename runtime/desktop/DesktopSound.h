#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/Sound.h"

struct Mix_Chunk;

namespace rt {

class DesktopChannel;

// The program's sound output on the audio device, through SDL2_mixer.
//
// The device is opened in the format of the generated speech, 22050 Hz mono
// 16-bit (kFrequency), and nothing else is accepted from it: SDL, or the sound
// server, converts to what the hardware wants. Every decoded sound is held in
// that format, a quarter of the bytes of 44.1 kHz stereo, with nothing lost
// for recordings made at 22.05 kHz mono or below.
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
// An open audio device wakes its thread for every buffer even when nothing
// plays, so after a quiet spell (kQuietSpellMs without any channel playing,
// seen by Pump) the device is closed, on a thread of its own because SDL
// waits two buffers for the device to drain (50 to 70 ms). The decoded sounds
// stay: the device opens again in the same format when the next sound is
// asked for, which on SDL's dummy driver takes a tenth of a millisecond. A
// sound asked for while the device is still closing plays (its channel says
// so at once) as soon as the closing thread is done; the loop is not held.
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
  static constexpr int kFrequency = 22050;
  static constexpr int kBufferFrames = 512;  // 23 ms
  static constexpr size_t kCacheBytes = 8u << 20;
  // Speech comes in bursts (a title, then the introduction; the cheer after
  // Check) whose sounds follow each other at once; the spell separates the
  // bursts, and costs one reopening of the device per burst.
  static constexpr uint64_t kQuietSpellMs = 2000;

  explicit DesktopSound(uint64_t quietSpellMs = kQuietSpellMs);
  ~DesktopSound() override;
  DesktopSound(const DesktopSound&) = delete;
  DesktopSound& operator=(const DesktopSound&) = delete;

  std::shared_ptr<Channel> Play(const std::string& path) override;
  void StopAll() override;

  // Handles the mixer's end-of-sound events; false for other events.
  bool HandleEvent(const SDL_Event& e);
  // Reports ends found outside the event path (see Play), and closes the
  // device after the quiet spell. Call once per turn of the loop (a still
  // screen's four turns a second are enough).
  void Pump();

  bool Open() const { return open_; }        // an audio device (maybe the dummy one) can be used
  bool DeviceOpen() const { return deviceOpen_; }  // and is open now (not after a quiet spell)
  // The device is being closed on its own thread (sounds asked for now wait).
  bool Closing() const { return closer_.joinable() && !closed_; }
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
  // Opens the device in kFrequency mono, waiting first for a closing one.
  bool OpenDevice();
  // Opens it again when the next sound is asked for after a quiet spell;
  // where it fails (the device went away), tries the dummy driver.
  bool Reopen();
  bool OpenDummy();  // SDL's dummy driver instead of the one in use
  void CloseDevice();  // returns at once; the closing runs on closer_
  void AwaitClosed();
  // Starts the sounds asked for while the device was closed, once its
  // closing thread is done, opening it again.
  void StartPending();
  // Starts a sound on a free mixer channel (the device open); false when it
  // cannot be decoded or no channel is free.
  bool Start(const std::shared_ptr<DesktopChannel>& channel, const std::string& path);
  Mix_Chunk* Load(const std::string& path);
  bool ChunkPlaying(const Mix_Chunk* chunk) const;
  // Frees the sounds used longest ago, not playing, while over kCacheBytes.
  void Trim();
  int FreeChannel();
  void Finished(int channel, uint32_t generation);
  void StopChannel(DesktopChannel& c);

  bool open_ = false;
  bool deviceOpen_ = false;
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
  uint64_t quietSpellMs_;
  uint64_t lastBusy_ = 0;  // SDL ticks when a channel was last seen playing
  std::thread closer_;
  std::atomic<bool> closed_{false};  // set by closer_ at its end
  struct Pending {
    std::weak_ptr<DesktopChannel> channel;
    std::string path;
    double asked = 0;  // NowMs when it was asked for
  };
  std::vector<Pending> pending_;  // asked for while the device was closed
  int reopened_ = 0;
  double slowestReopenMs_ = 0;  // from a request to its sound playing, after a quiet spell
};

}  // namespace rt
