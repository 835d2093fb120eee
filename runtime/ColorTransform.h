#pragma once

#include <cstdint>

namespace rt {

// Per-channel colour adjustment: out = in * multiplier + offset (offsets in
// 0..255 units), applied to non-premultiplied colour.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool IsIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // Solid tint: every painted pixel takes the colour; the alpha part stays.
  void SetColor(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
  }
  // this applied after inner.
  ColorTransform Concat(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    r.redOffset = inner.redOffset * redMultiplier + redOffset;
    r.greenOffset = inner.greenOffset * greenMultiplier + greenOffset;
    r.blueOffset = inner.blueOffset * blueMultiplier + blueOffset;
    r.alphaOffset = inner.alphaOffset * alphaMultiplier + alphaOffset;
    return r;
  }
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
