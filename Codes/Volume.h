#pragma once

#include <array>

namespace Codes {

// The volume's composition: how many game screens each lesson has. Every
// part of the program that needs the count (screen registration, the
// content generator, automation) reads it here.
struct Volume {
  static constexpr int number = 7;
  static constexpr int lessons = 28;
  static constexpr std::array<int, lessons> games{4, 4, 6, 6, 4, 4, 6, 7, 7, 6, 4, 6, 7, 8,
                                                  6, 5, 4, 6, 4, 6, 4, 4, 7, 7, 4, 6, 8, 8};
  // Game screens of lesson n (1 to 28); 0 for no such lesson.
  static constexpr int Games(int lesson) { return lesson >= 1 && lesson <= lessons ? games[lesson - 1] : 0; }
};

}  // namespace Codes
