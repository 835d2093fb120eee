/*
 * Gives the rectangle arithmetic for measuring, hit tests and repaint areas, in doubles, with
 * right and bottom edges derived from position and size.
 */
#pragma once

#include <algorithm>

#include "Point.h"

namespace rt {

// Axis-aligned rectangle. An empty rectangle (w or h <= 0) contains nothing
// and vanishes in unions.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool Empty() const { return w <= 0 || h <= 0; }
  double Right() const { return x + w; }
  double Bottom() const { return y + h; }
  bool Contains(double px, double py) const {
    return !Empty() && px >= x && px <= x + w && py >= y && py <= y + h;
  }
  // Touching edges count here but not in Intersected: {0, 0, 10, 10} and {10, 0, 5, 5} intersect,
  // yet their intersection is empty.
  bool Intersects(const Rect& o) const {
    return !Empty() && !o.Empty() && x <= o.Right() && o.x <= Right() && y <= o.Bottom() && o.y <= Bottom();
  }
  Rect United(const Rect& o) const {
    // Without these two checks an empty rectangle at the origin would stretch the union to (0, 0).
    if (Empty()) return o;
    if (o.Empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
  }
  Rect Intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  Rect Inflated(double d) const { return Empty() ? *this : Rect{x - d, y - d, w + 2 * d, h + 2 * d}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace rt
