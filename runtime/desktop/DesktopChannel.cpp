/*
 * Tracks one sound's state; Stop, Ended and Dropped act only while it is Playing, so the first
 * wins.
 */
#include "DesktopChannel.h"

#include "DesktopSound.h"

namespace rt {

void DesktopChannel::Stop() {
  if (state_ != State::Playing) return;
  state_ = State::Stopped;
  DropCompletion();
  auto system = system_.lock();
  // The inner pointer is null while the sound system is being destroyed.
  if (system && *system) (*system)->StopChannel(*this);
}

// A sound waiting for the device gets mixer -1 first, its real channel later.
void DesktopChannel::Started(int mixer, uint32_t generation) {
  state_ = State::Playing;
  mixer_ = mixer;
  generation_ = generation;
}

void DesktopChannel::Ended() {
  if (state_ != State::Playing) return;
  state_ = State::Ended;
  Complete();
}

void DesktopChannel::Dropped() {
  if (state_ != State::Playing) return;
  state_ = State::Stopped;
  DropCompletion();
}

}  // namespace rt
