#pragma once

#include <cmath>

#include "runtime/Clip.h"

namespace rt::testing {

// A painted rectangle (or, with a hole, a ring-like frame) with no drawing
// backend behind it: enough to exercise hit tests and pointer dispatch.
class Box : public Item {
 public:
  Box(double w, double h, double hole = 0) : Item(Type::Shape), w_(w), h_(h), hole_(hole) {}
  Rect LocalBounds() const override { return {0, 0, w_, h_}; }
  bool HitLocal(Point p) const override {
    if (!Visible() || !LocalBounds().Contains(p.x, p.y)) return false;
    if (hole_ <= 0) return true;
    // Transparent middle: a frame `hole_` pixels from each edge inwards is empty.
    return !(p.x > hole_ && p.x < w_ - hole_ && p.y > hole_ && p.y < h_ - hole_);
  }

 protected:
  std::shared_ptr<Item> NewEmpty() const override { return std::make_shared<Box>(w_, h_, hole_); }

 private:
  double w_, h_, hole_;
};

// A clip holding one box at (0, 0), placed at (x, y) in `parent`.
inline Clip* AddButton(Clip& parent, const std::string& name, double x, double y, double w = 100, double h = 100) {
  auto c = Make<Clip>();
  c->SetName(name);
  c->AddChild(Make<Box>(w, h));
  c->SetXY(x, y);
  return static_cast<Clip*>(parent.AddChild(c));
}

}  // namespace rt::testing
