#pragma once

#include <cstdint>

namespace rt {

// A glow around (or inside) an item's painted shape.
struct GlowFilter {
  uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

}  // namespace rt
