/*
 * Recolours pixels and adds glows in place, on premultiplied pixels. ApplyColor handles each pixel
 * alone: it divides the alpha out, transforms the channels and multiplies the new alpha back in.
 * ApplyGlow needs neighbours, so it first copies the coverage into a float plane, blurs that with
 * repeated box passes, and then mixes the glow colour into the untouched source pixels. Reach
 * tells a caller how much space around the content an outer glow needs.
 */
#include "PixelEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

namespace {

inline uint32_t* Row(uint32_t* px, int stride, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(px) + static_cast<size_t>(y) * stride);
}

inline uint8_t Clamp255(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// One pass of a box blur of width n along a line of `count` values `step`
// apart; values beyond the ends are `pad`.
void BoxLine(float* v, int count, int step, int n, float pad, std::vector<float>& tmp) {
  // An even width leans forward: n = 4 averages one value before, the value itself and two after.
  // The running sum makes the cost independent of n, and tmp holds the originals because v is
  // overwritten on the way. With n = 3 and pad 0, the values 0, 3, 0 become 1, 1, 1.
  int left = (n - 1) / 2, right = n - 1 - left;
  tmp.resize(count);
  for (int i = 0; i < count; ++i) tmp[i] = v[static_cast<size_t>(i) * step];
  double sum = pad * left;  // window [i-left, i+right] for i = 0, without tmp[right]
  for (int j = 0; j < right && j < count; ++j) sum += tmp[j];
  sum += pad * std::max(0, right - count);
  float inv = 1.0f / n;
  for (int i = 0; i < count; ++i) {
    int in = i + right, out = i - left - 1;
    sum += in < count ? tmp[in] : pad;
    if (i > 0) sum -= out >= 0 ? tmp[out] : pad;
    v[static_cast<size_t>(i) * step] = static_cast<float>(sum) * inv;
  }
}

void Blur(std::vector<float>& a, int w, int h, int nx, int ny, int passes, float pad) {
  std::vector<float> tmp;
  for (int p = 0; p < passes; ++p) {
    if (nx > 1)
      for (int y = 0; y < h; ++y) BoxLine(a.data() + static_cast<size_t>(y) * w, w, 1, nx, pad, tmp);
    if (ny > 1)
      for (int x = 0; x < w; ++x) BoxLine(a.data() + x, h, w, ny, pad, tmp);
  }
}

}  // namespace

void PixelEffects::ApplyColor(uint32_t* pixels, int width, int height, int stride, const ColorTransform& ct) {
  for (int y = 0; y < height; ++y) {
    uint32_t* row = Row(pixels, stride, y);
    for (int x = 0; x < width; ++x) {
      uint32_t p = row[x];
      double a = p >> 24;
      double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
      if (na < 0.5) {
        row[x] = 0;
        continue;
      }
      // Half-covered red 0x80800000 goes back to red 255; an alpha multiplier of 0.5 alone then
      // gives 0x40400000. Clamping before the multiplication by k keeps a channel from exceeding
      // alpha.
      double un = a > 0 ? 255.0 / a : 0;  // back to straight colour
      double r = ((p >> 16) & 0xFF) * un, g = ((p >> 8) & 0xFF) * un, b = (p & 0xFF) * un;
      double k = na / 255.0;
      r = std::clamp(r * ct.redMultiplier + ct.redOffset, 0.0, 255.0) * k;
      g = std::clamp(g * ct.greenMultiplier + ct.greenOffset, 0.0, 255.0) * k;
      b = std::clamp(b * ct.blueMultiplier + ct.blueOffset, 0.0, 255.0) * k;
      row[x] = uint32_t(Clamp255(na)) << 24 | uint32_t(Clamp255(r)) << 16 | uint32_t(Clamp255(g)) << 8 | Clamp255(b);
    }
  }
}

// Each pass spreads by at most half the box width, rounded up: quality 2 and blur 5 give 2 * 3 + 1
// = 7.
double PixelEffects::Reach(const GlowFilter& glow, double blur) {
  if (glow.inner) return 0;
  return std::max(1, glow.quality) * std::ceil(std::max(blur, 0.0) / 2) + 1;
}

void PixelEffects::ApplyGlow(uint32_t* pixels, int width, int height, int stride, const GlowFilter& glow,
                             double blurX, double blurY) {
  if (width <= 0 || height <= 0) return;
  size_t n = static_cast<size_t>(width) * height;
  std::vector<float> a(n);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = Row(pixels, stride, y);
    for (int x = 0; x < width; ++x) {
      float v = (row[x] >> 24) / 255.0f;
      // An inner glow grows inward from the transparent side, so the inverse coverage is blurred,
      // and padded with 1 to make the outside count as transparent.
      a[static_cast<size_t>(y) * width + x] = glow.inner ? 1 - v : v;
    }
  }
  int nx = std::max(1, static_cast<int>(std::lround(blurX)));
  int ny = std::max(1, static_cast<int>(std::lround(blurY)));
  Blur(a, width, height, nx, ny, std::max(1, glow.quality), glow.inner ? 1.0f : 0.0f);

  double cr = (glow.color >> 16) & 0xFF, cg = (glow.color >> 8) & 0xFF, cb = glow.color & 0xFF;
  double alpha = std::clamp(glow.alpha, 0.0, 1.0);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = Row(pixels, stride, y);
    for (int x = 0; x < width; ++x) {
      uint32_t p = row[x];
      double sa = (p >> 24) / 255.0;
      // Strength is capped before alpha applies: 0.5 blurred at strength 4 and alpha 0.5 gives
      // 0.5, not 1.
      double k = std::min(1.0, a[static_cast<size_t>(y) * width + x] * glow.strength) * alpha;
      double ga, keep;  // glow coverage and how much of the source stays
      if (glow.inner) {
        // Without knockout the two shares add up to the source's alpha, so an inner glow recolours
        // but never changes the outline.
        ga = k * sa;
        keep = glow.knockout ? 0 : 1 - k;
      } else {
        // The glow fills only what the source leaves uncovered, as if drawn beneath it.
        ga = k * (1 - sa);
        keep = glow.knockout ? 0 : 1;
      }
      double oa = (p >> 24) * keep + 255 * ga;
      double orr = ((p >> 16) & 0xFF) * keep + cr * ga;
      double og = ((p >> 8) & 0xFF) * keep + cg * ga;
      double ob = (p & 0xFF) * keep + cb * ga;
      row[x] = uint32_t(Clamp255(oa)) << 24 | uint32_t(Clamp255(orr)) << 16 | uint32_t(Clamp255(og)) << 8 |
               Clamp255(ob);
    }
  }
}

}  // namespace rt
