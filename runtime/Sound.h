#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {

// A playing sound. A stopped channel never reports completion; stopping twice
// does nothing.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  // Called on the loop, once, when the sound has played to its end.
  void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

 protected:
  // For implementations: report the natural end.
  void Complete() {
    if (auto fn = std::move(onComplete_)) {
      onComplete_ = nullptr;
      fn();
    }
  }
  void DropCompletion() { onComplete_ = nullptr; }

 private:
  std::function<void()> onComplete_;
};

// The program's sound output.
class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Starts an MP3 file. A file that cannot be read gives a channel that plays
  // nothing and never completes; nothing is raised.
  virtual std::shared_ptr<Channel> Play(const std::string& path) = 0;
  // Stops every sound of the program.
  virtual void StopAll() = 0;
};

}  // namespace rt
