#pragma once

#include "runtime/Clip.h"

namespace Velunto {

// The animation clip inside each fail movie: when it shows its 82nd frame it
// stops and removes itself from its movie's top clip.
class Wrong : public rt::Clip {
 public:
  static constexpr int kLastFrame = 82;
  Wrong();
  static constexpr const char* kClassName = "Wrong";
};

}  // namespace Velunto
