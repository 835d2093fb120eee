#pragma once

#include <cstdint>

#include "ColorTransform.h"
#include "GlowFilter.h"

namespace rt {

// Pixel passes of the renderer over premultiplied ARGB32 buffers whose rows
// are `stride` bytes apart.
class PixelEffects {
 public:
  // out = in * multiplier + offset per channel, on non-premultiplied colour.
  static void ApplyColor(uint32_t* pixels, int width, int height, int stride, const ColorTransform& ct);
  // A glow of the buffer's content, in place. blurX and blurY are box widths
  // in pixels; what lies outside the buffer counts as transparent.
  static void ApplyGlow(uint32_t* pixels, int width, int height, int stride, const GlowFilter& glow, double blurX,
                        double blurY);
  // How far an outer glow reaches beyond the content, in the units of blur.
  static double Reach(const GlowFilter& glow, double blur);
};

}  // namespace rt
