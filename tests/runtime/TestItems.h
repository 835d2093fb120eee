#pragma once

#include "runtime/Clip.h"
#include "runtime/Shape.h"

namespace rt::testing {

// A painted rectangle, or with a hole a frame whose middle is transparent
// (the inner rectangle cancels the outer one in an even-odd fill).
class Box : public Shape {
 public:
  Box(double w, double h, double hole = 0) {
    Gfx().BeginFill(0x336699);
    Gfx().DrawRect(0, 0, w, h);
    if (hole > 0) Gfx().DrawRect(hole, hole, w - 2 * hole, h - 2 * hole);
    Gfx().EndFill();
  }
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
