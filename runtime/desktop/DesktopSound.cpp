#include "DesktopSound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "DesktopChannel.h"
#include "runtime/Log.h"

namespace rt {

namespace {

// The mixer's end-of-channel callback takes no user data and runs on the
// audio thread (or inside Mix_HaltChannel), so what it reads lives here:
// the event type it posts and each mixer channel's generation, bumped on the
// main thread before a sound starts on that channel.
std::atomic<uint32_t> g_eventType{0};
std::array<std::atomic<uint32_t>, DesktopSound::kChannels> g_generation{};

// The code of the event that says the device has been closed.
constexpr int kClosedCode = -1;

void SDLCALL OnChannelFinished(int channel) {
  if (channel < 0 || channel >= DesktopSound::kChannels) return;
  SDL_Event e{};
  e.type = g_eventType.load();
  e.user.code = channel;
  e.user.data1 = reinterpret_cast<void*>(static_cast<uintptr_t>(g_generation[channel].load()));
  SDL_PushEvent(&e);
}

double NowMs() { return SDL_GetPerformanceCounter() * 1000.0 / SDL_GetPerformanceFrequency(); }

}  // namespace

DesktopSound::DesktopSound(uint64_t quietSpellMs)
    : self_(std::make_shared<DesktopSound*>(this)), slots_(kChannels), quietSpellMs_(quietSpellMs) {
  if (g_eventType.load() == 0) {
    Uint32 type = SDL_RegisterEvents(1);
    if (type != static_cast<Uint32>(-1)) g_eventType = type;
  }
  Mix_Init(MIX_INIT_MP3);
  audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audioInit_ && OpenDevice()) {
    open_ = true;
  } else {
    std::string why = SDL_GetError();
    // No device (or no driver): the dummy driver still plays in real time,
    // so sounds end when they would have, and the program's flow is kept.
    open_ = OpenDummy();
    if (open_)
      Log::Write("sound: no audio device (" + why + "); sounds play silently on the dummy driver");
    else
      Log::Write("sound: no audio device (" + why + "); running silent");
  }
  if (!open_ || g_eventType.load() == 0) {
    open_ = false;
    return;
  }
  driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  mp3_ = Mix_HasChunkDecoder("MP3") == SDL_TRUE;
  if (!mp3_) Log::Write("sound: this SDL2_mixer cannot decode MP3; running silent");
}

DesktopSound::~DesktopSound() {
  *self_ = nullptr;
  AwaitClosed();
  for (Pending& p : pending_)
    if (auto c = p.channel.lock()) c->Dropped();
  Mix_ChannelFinished(nullptr);
  if (deviceOpen_) Mix_HaltChannel(-1);
  for (Slot& s : slots_)
    if (auto c = s.channel.lock()) c->Dropped();
  for (auto& w : ended_)
    if (auto c = w.lock()) c->Dropped();
  for (auto& [path, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  if (deviceOpen_) Mix_CloseAudio();
  Mix_Quit();
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (g_eventType.load() != 0) SDL_FlushEvent(g_eventType.load());
  if (reopened_ > 0)
    Log::Write("sound: the audio device was opened again " + std::to_string(reopened_) +
               " times after a quiet spell; from the request to the sound playing took at most " +
               std::to_string(static_cast<int>(std::ceil(slowestReopenMs_))) + " ms");
}

bool DesktopSound::OpenDevice() {
  AwaitClosed();
  // The format is fixed (no changes allowed): the decoded sounds of the cache
  // stay valid across a close and a reopening, whatever device is behind it.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(OnChannelFinished);
  deviceOpen_ = true;
  lastBusy_ = SDL_GetTicks64();
  return true;
}

bool DesktopSound::OpenDummy() {
  AwaitClosed();
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return audioInit_ && OpenDevice();
}

bool DesktopSound::Reopen() {
  if (OpenDevice()) return true;
  // The device went away during the quiet spell (a headset unplugged).
  std::string why = SDL_GetError();
  if (driver_ != "dummy" && OpenDummy()) {
    driver_ = "dummy";
    Log::Write("sound: the audio device cannot be opened again (" + why + "); sounds play silently on the dummy driver");
    return true;
  }
  Log::Write("sound: the audio device cannot be opened again (" + why + "); running silent");
  open_ = false;
  return false;
}

void DesktopSound::CloseDevice() {
  AwaitClosed();
  deviceOpen_ = false;
  // Nothing plays, so no end callback runs; until the thread is joined no
  // other mixer call is made (every one of them is behind deviceOpen_ or
  // AwaitClosed).
  closed_ = false;
  closer_ = std::thread([this] {
    Mix_CloseAudio();
    closed_ = true;
    // Wakes the loop for the sounds asked for meanwhile (see StartPending).
    SDL_Event e{};
    e.type = g_eventType.load();
    e.user.code = kClosedCode;
    SDL_PushEvent(&e);
  });
}

void DesktopSound::AwaitClosed() {
  if (closer_.joinable()) closer_.join();
}

void DesktopSound::StartPending() {
  if (pending_.empty() || !closed_) return;
  std::vector<std::pair<std::shared_ptr<DesktopChannel>, Pending>> live;
  for (Pending& p : pending_)
    if (auto c = p.channel.lock(); c && c->Playing()) live.emplace_back(c, std::move(p));  // else stopped meanwhile
  pending_.clear();
  if (live.empty()) return;
  // Sounds wait only while the device is closed, and it opens only here.
  const bool ok = Reopen();
  bool started = false;
  for (auto& [c, p] : live) {
    // A sound that cannot be played after all plays nothing and never ends.
    if (!ok || !Start(c, p.path)) {
      c->Dropped();
      continue;
    }
    started = true;
    slowestReopenMs_ = std::max(slowestReopenMs_, NowMs() - p.asked);
  }
  if (started) ++reopened_;
}

namespace {

// A file's size and modification time, so that a sound replaced under the
// same name (a teacher's new recording) is decoded again; "" when unknown.
std::string FileStamp(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "";
  const auto time = std::filesystem::last_write_time(path, ec);
  if (ec) return "";
  return std::to_string(size) + "@" + std::to_string(time.time_since_epoch().count());
}

}  // namespace

bool DesktopSound::ChunkPlaying(const Mix_Chunk* chunk) const {
  if (!deviceOpen_) return false;
  for (int i = 0; i < kChannels; ++i)
    if (Mix_Playing(i) && Mix_GetChunk(i) == chunk) return true;
  return false;
}

Mix_Chunk* DesktopSound::Load(const std::string& path) {
  const std::string stamp = FileStamp(path);
  if (auto it = chunks_.find(path); it != chunks_.end()) {
    // A file changed since it was decoded is decoded again, unless its old
    // samples are still playing (then they serve once more).
    if (it->second.stamp == stamp || ChunkPlaying(it->second.chunk)) {
      it->second.lastUse = ++uses_;
      return it->second.chunk;
    }
    cachedBytes_ -= it->second.chunk->alen;
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  if (unreadable_.count(path)) return nullptr;
  // Decodes the whole file now: a few milliseconds for a spoken sentence.
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    Log::Write("sound: cannot play " + path + ": " + SDL_GetError());
    unreadable_.insert(path);
    return nullptr;
  }
  chunks_[path] = {chunk, ++uses_, stamp};
  cachedBytes_ += chunk->alen;
  return chunk;
}

void DesktopSound::Trim() {
  while (cachedBytes_ > kCacheBytes) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it) {
      const bool playing = ChunkPlaying(it->second.chunk);
      if (!playing && (oldest == chunks_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
    }
    if (oldest == chunks_.end()) return;  // everything held is playing
    cachedBytes_ -= oldest->second.chunk->alen;
    Mix_FreeChunk(oldest->second.chunk);
    chunks_.erase(oldest);
  }
}

int DesktopSound::FreeChannel() {
  for (int i = 0; i < kChannels; ++i) {
    if (Mix_Playing(i)) continue;
    // A sound we still count as playing has ended by itself and its report
    // is on its way; the new generation will make that report stale, so it
    // is reported from here, on the next Pump.
    if (auto c = slots_[i].channel.lock(); c && c->Playing()) ended_.push_back(c);
    slots_[i] = {};
    return i;
  }
  return -1;
}

std::shared_ptr<Channel> DesktopSound::Play(const std::string& path) {
  auto channel = std::make_shared<DesktopChannel>(self_);
  if (!open_ || !mp3_ || unreadable_.count(path)) return channel;
  if (!deviceOpen_) {
    // After a quiet spell. While the closing thread still runs (SDL lets the
    // device drain) the sound waits for it rather than hold up the loop;
    // once it is done the device opens again at once.
    channel->Started(-1, 0);
    pending_.push_back({channel, path, NowMs()});
    StartPending();
    return channel;
  }
  Start(channel, path);
  return channel;
}

bool DesktopSound::Start(const std::shared_ptr<DesktopChannel>& channel, const std::string& path) {
  lastBusy_ = SDL_GetTicks64();
  Mix_Chunk* chunk = Load(path);
  if (!chunk) return false;
  int i = FreeChannel();
  if (i < 0) {
    Log::Write("sound: all " + std::to_string(kChannels) + " channels are busy; not playing " + path);
    return false;
  }
  uint32_t generation = g_generation[i].fetch_add(1) + 1;
  if (Mix_PlayChannel(i, chunk, 0) < 0) {
    Log::Write("sound: cannot play " + path + ": " + Mix_GetError());
    return false;
  }
  slots_[i] = {channel, generation};
  channel->Started(i, generation);
  Trim();
  return true;
}

void DesktopSound::StopChannel(DesktopChannel& c) {
  int i = c.MixerChannel();
  if (i < 0 || i >= kChannels) return;
  if (slots_[i].channel.lock().get() != &c) return;  // its mixer channel already plays another sound
  slots_[i] = {};
  if (deviceOpen_) Mix_HaltChannel(i);  // reports synchronously; the report finds no owner and is dropped
}

void DesktopSound::StopAll() {
  std::vector<std::shared_ptr<DesktopChannel>> stopped;
  for (Slot& s : slots_) {
    if (auto c = s.channel.lock()) stopped.push_back(c);
    s = {};
  }
  for (auto& w : ended_)
    if (auto c = w.lock()) stopped.push_back(c);
  ended_.clear();
  for (Pending& p : pending_)
    if (auto c = p.channel.lock()) stopped.push_back(c);
  pending_.clear();
  if (deviceOpen_) Mix_HaltChannel(-1);
  for (auto& c : stopped) c->Dropped();
}

bool DesktopSound::HandleEvent(const SDL_Event& e) {
  if (g_eventType.load() == 0 || e.type != g_eventType.load()) return false;
  if (e.user.code == kClosedCode) {
    StartPending();
    return true;
  }
  Finished(e.user.code, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(e.user.data1)));
  return true;
}

void DesktopSound::Finished(int i, uint32_t generation) {
  if (i < 0 || i >= kChannels) return;
  Slot& s = slots_[i];
  if (s.generation != generation) return;  // from an earlier sound on this channel
  auto c = s.channel.lock();
  if (!c || !c->Playing()) return;
  if (deviceOpen_ && Mix_Playing(i)) return;  // a later sound plays there: the report is stale
  s = {};
  c->Ended();
}

void DesktopSound::Pump() {
  if (!ended_.empty()) {
    std::vector<std::weak_ptr<DesktopChannel>> ended;
    ended.swap(ended_);
    for (auto& w : ended)
      if (auto c = w.lock()) c->Ended();
  }
  StartPending();  // in case the closing thread's event was lost
  if (!deviceOpen_) return;
  // An end report still queued may arrive after the close: with the device
  // closed nothing plays, so Finished takes it as the end it is.
  const uint64_t now = SDL_GetTicks64();
  if (Mix_Playing(-1) > 0)
    lastBusy_ = now;
  else if (now - lastBusy_ >= quietSpellMs_)
    CloseDevice();
}

}  // namespace rt
