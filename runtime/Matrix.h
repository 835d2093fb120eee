/*
 * Maps points and boxes between coordinate spaces and converts matrices to and from position,
 * scale and angles. A product applies its right-hand matrix first. Compose undoes Decompose up to
 * rounding; both take the x axis from skewY and the y axis from skewX.
 */
#pragma once

#include <cmath>

#include "Point.h"
#include "Rect.h"

namespace rt {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point Apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this * o: first o, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
            b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  double Det() const { return a * d - b * c; }
  bool Invertible() const { return std::fabs(Det()) > 1e-12; }
  Matrix Inverted() const {
    double det = Det();
    // A flattened plane has no inverse; the all-zero result sends each point to (0, 0), so ask
    // Invertible first where that matters.
    if (std::fabs(det) <= 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect MapRect(const Rect& r) const {
    if (r.Empty()) return {};
    // A turned box can have its extremes at any corner: a 10 x 20 box at the origin turned by 90
    // degrees covers x -20..0, y 0..10.
    Point p[4] = {Apply({r.x, r.y}), Apply({r.Right(), r.y}), Apply({r.x, r.Bottom()}), Apply({r.Right(), r.Bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::fmin(l, q.x); t = std::fmin(t, q.y);
      rr = std::fmax(rr, q.x); bb = std::fmax(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
  static Matrix Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt

namespace rt {

// A transform split into position, scale and skew angles (degrees). With no
// skew, skewX == skewY == the rotation.
struct MatrixParts {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, skewX = 0, skewY = 0;
};

inline MatrixParts Decompose(const Matrix& m) {
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  MatrixParts p;
  p.x = m.tx;
  p.y = m.ty;
  // The root is never negative, so a mirror shows in the angles: a = -1, d = 1 gives scaleX 1,
  // skewY 180, skewX 0.
  p.scaleX = std::sqrt(m.a * m.a + m.b * m.b);
  p.scaleY = std::sqrt(m.c * m.c + m.d * m.d);
  p.skewY = std::atan2(m.b, m.a) * kDeg;
  p.skewX = std::atan2(-m.c, m.d) * kDeg;
  return p;
}

inline Matrix Compose(const MatrixParts& p) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  // Exact values for the common right angles keep layouts free of drift.
  auto cs = [](double deg, double& c, double& s) {
    double r = std::fmod(deg, 360.0);
    // Brings negative angles into 0..360, so that -90 is matched as 270 below.
    if (r < 0) r += 360.0;
    if (r == 0) { c = 1; s = 0; }
    else if (r == 90) { c = 0; s = 1; }
    else if (r == 180) { c = -1; s = 0; }
    else if (r == 270) { c = 0; s = -1; }
    else { c = std::cos(deg * kRad); s = std::sin(deg * kRad); }
  };
  double cy, sy, cx, sx;
  cs(p.skewY, cy, sy);
  cs(p.skewX, cx, sx);
  return {p.scaleX * cy, p.scaleX * sy, -p.scaleY * sx, p.scaleY * cx, p.x, p.y};
}

}  // namespace rt
