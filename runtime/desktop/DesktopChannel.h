#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Sound.h"

namespace rt {

class DesktopSound;

// A sound started by DesktopSound. It may outlive the sound system; stopping
// it then does nothing.
class DesktopChannel : public Channel {
 public:
  explicit DesktopChannel(std::weak_ptr<DesktopSound*> system) : system_(std::move(system)) {}
  void Stop() override;
  bool Playing() const override { return state_ == State::Playing; }
  int MixerChannel() const { return mixer_; }  // -1 when it never played

 private:
  friend class DesktopSound;
  enum class State { Silent, Playing, Stopped, Ended };
  void Started(int mixer, uint32_t generation);
  void Ended();     // reports the natural end
  void Dropped();   // stopped from outside (StopAll, shutdown): no report

  std::weak_ptr<DesktopSound*> system_;
  State state_ = State::Silent;
  int mixer_ = -1;
  uint32_t generation_ = 0;
};

}  // namespace rt
