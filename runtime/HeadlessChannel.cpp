/*
 * Plays silence for a set time: a stage task ends the channel unless Stop() cancels it.
 */
#include "HeadlessChannel.h"

namespace rt {

void HeadlessChannel::Start(Stage& stage, double ms) {
  stage_ = &stage;
  playing_ = true;
  // Weak, so the pending task does not keep a dropped channel alive.
  std::weak_ptr<HeadlessChannel> self = weak_from_this();
  task_ = stage.After(ms, [self] {
    if (auto c = self.lock()) c->End();
  });
}

void HeadlessChannel::End() {
  task_ = 0;
  if (!playing_) return;
  playing_ = false;
  Complete();
}

void HeadlessChannel::Stop() {
  if (stage_ && task_) stage_->Cancel(task_);
  task_ = 0;
  playing_ = false;
  DropCompletion();
}

void HeadlessChannel::Detach() {
  Stop();
  stage_ = nullptr;
}

}  // namespace rt
