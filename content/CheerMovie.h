#pragma once

#include <string>

#include "runtime/MovieData.h"

namespace content {

// The four cheer movies dui1 to dui4: short animations (1.5 to 2 seconds)
// that play their spoken cheer from their first frame and stop on their last
// frame, where the shell removes them.
class CheerMovie {
 public:
  static constexpr int kCount = 4;
  // k = 1 .. 4; `sound` is the cheer's file, relative to the movie's folder.
  static rt::MovieData Build(int k, const std::string& sound);
  static const char* CheerText(int k);  // what the cheer says
};

}  // namespace content
