#pragma once

#include <string>

#include "content/MovieBuilder.h"

namespace content {

// The buttons of the volume. Every button is a clip whose children do not
// take the pointer, so a press anywhere on it reaches the button itself.
// One colour and one icon per kind of button, the same in every movie.
class Buttons {
 public:
  static constexpr double kSize = 100;  // standard buttons are 100 x 100 stage pixels

  // A rounded square button of kSize with an icon; adds the kind once.
  static void AddIcon(MovieBuilder& b, const std::string& kind, uint32_t color, rt::Graphics icon);
  // The spoken-introduction button: frame 1 a speaker (play), frame 2 a
  // stop square; it rests on frame 1.
  static void AddIntro(MovieBuilder& b, const std::string& kind);
  // The standard buttons of a screen, as kinds named after their items
  // ("Return", "Restart", "Check", "Prev", "Next", "Intro").
  static void AddStandard(MovieBuilder& b);
  // Shared item names and positions of the standard buttons on a screen.
  static rt::Matrix PlaceOf(const std::string& item);
};

}  // namespace content
