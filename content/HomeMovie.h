#pragma once

#include <string>

#include "runtime/MovieData.h"

namespace content {

// The application's main movie: the home screen of the volume, bound to the
// class "Index". Two pages of 14 lesson buttons; the lesson numbers are part
// of the page artwork (`mcMenu` frame 7 for lessons 1 to 14, frame 77 for
// 15 to 28), drawn over the buttons and letting the pointer through to them.
class HomeMovie {
 public:
  static constexpr int kButtons = 14;
  static constexpr double kTile = 124;  // lesson buttons are 124 x 124
  static rt::MovieData Build();
  // Top-left corner of lesson button i (0 .. 13) on the stage.
  static double TileX(int i);
  static double TileY(int i);
  // The words of the picture on lesson `lesson`'s marker (1 .. 28), read as
  // a catalogue picture; "" for a number that is no lesson.
  static std::string TopicWords(int lesson);
};

}  // namespace content
