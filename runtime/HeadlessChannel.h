#pragma once

#include <memory>

#include "Sound.h"
#include "Stage.h"

namespace rt {

// A channel of the headless sound output: plays for a length of virtual time.
class HeadlessChannel : public Channel, public std::enable_shared_from_this<HeadlessChannel> {
 public:
  HeadlessChannel() = default;
  // Schedules the end `ms` from now on `stage`.
  void Start(Stage& stage, double ms);
  void Stop() override;
  bool Playing() const override { return playing_; }
  // The sound system is going away: never report anything.
  void Detach();

 private:
  void End();

  Stage* stage_ = nullptr;
  TaskId task_ = 0;
  bool playing_ = false;
};

}  // namespace rt
