#pragma once

#include <string>

#include "runtime/MovieData.h"

namespace content {

// The two gentle "let's try again" movies cuo1 and cuo2. Each holds an
// animation clip of the kind `wrong`, bound to the class "Wrong", whose
// timeline is longer than kWrongFrames: the class stops it there and takes
// it away. The top clip's timeline runs on past that frame, so the movie
// (and with it the holder) goes only after the `wrong` clip has gone.
class TryAgainMovie {
 public:
  static constexpr int kCount = 2;
  static constexpr int kWrongFrames = 82;
  static rt::MovieData Build(int k, const std::string& sound);
  static const char* Text();  // what the movie says
};

}  // namespace content
