#pragma once

#include <cstdint>

namespace content {

// The colours of the whole volume: calm pastels for backgrounds, a few clear
// colours for buttons (one colour per kind of button, the same everywhere),
// and one dark ink for numbers and titles.
struct Palette {
  static constexpr uint32_t kInk = 0x2D3A4A;
  static constexpr uint32_t kWhite = 0xFFFFFF;
  static constexpr uint32_t kShadow = 0x1E2A38;

  static constexpr uint32_t kSkyTop = 0xBFE6FF;
  static constexpr uint32_t kSkyBottom = 0xEFF9FF;
  static constexpr uint32_t kGrass = 0x9BD48C;
  static constexpr uint32_t kGrassDark = 0x7CC26E;
  static constexpr uint32_t kCloud = 0xFFFFFF;

  static constexpr uint32_t kBlue = 0x4A90D9;     // return, back, page buttons
  static constexpr uint32_t kGreen = 0x4CAF50;    // check, start
  static constexpr uint32_t kOrange = 0xF39C32;   // restart
  static constexpr uint32_t kPurple = 0x9B6BD3;   // previous, next
  static constexpr uint32_t kTeal = 0x26A69A;     // spoken introduction
  static constexpr uint32_t kCoral = 0xE8605A;    // exit
  static constexpr uint32_t kYellow = 0xFFD54A;   // sun, stars
  static constexpr uint32_t kGold = 0xF5B700;
  static constexpr uint32_t kPink = 0xF48FB1;
  static constexpr uint32_t kBrown = 0xB07A4F;
  static constexpr uint32_t kRed = 0xE53935;

  // Background tints per screen kind.
  static constexpr uint32_t kSceneBg = 0xFFF4D6;
  static constexpr uint32_t kExploreBg = 0xE3F4E1;
  static constexpr uint32_t kBuildBg = 0xE6EEFB;
  static constexpr uint32_t kGameBg = 0xE3F0FB;
  static constexpr uint32_t kBaobaoBg = 0xFDE8EF;

  // Lesson tiles, one colour per column of the home screen.
  static constexpr uint32_t kTiles[7] = {0xF7786B, 0xF9A65A, 0xF2C94C, 0x7BC67B, 0x4FC3C7, 0x6FA8E8, 0xB48FE0};
};

}  // namespace content
