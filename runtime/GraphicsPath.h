#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Graphics.h"
#include "Point.h"
#include "Rect.h"

namespace rt {

// A drawing command list resolved into what gets painted: fills and strokes
// in painting order, each as a path of lines and curves. Fills use the
// even-odd rule and close every sub-path; strokes have round caps and joins,
// so a stroke never reaches further than half its width from its path.
// Drawing, bounds and hit tests all work from this one resolution.
class GraphicsPath {
 public:
  struct Element {
    enum Kind : uint8_t { Move, Line, Quad, Cubic, Close };
    Kind kind;
    uint32_t command;  // index of the command that added the element
    Point p;           // end point
    Point c1, c2;      // control points (Quad uses c1)
  };
  struct Paint {
    bool fill = true;      // a fill, or else a stroke
    double width = 1;      // stroke width
    uint32_t color = 0;
    double alpha = 1;
    bool gradient = false;  // linear gradient fill from g0 to g1
    Point g0, g1;
    std::vector<Graphics::Stop> stops;
    std::vector<Element> path;
  };

  explicit GraphicsPath(const std::vector<Graphics::Command>& commands);

  const std::vector<Paint>& Paints() const { return paints_; }

  // Area painted by the elements that commands [from, end) added, in the
  // drawing's space; with from == 0, the bounds of the whole drawing. A
  // segment added to an open fill also moves the fill's closing edge, so
  // the area includes the start of its sub-path.
  Rect Bounds(size_t from = 0) const;
  // Whether a point lies on a painted fill or stroke.
  bool Hit(Point p) const;

 private:
  std::vector<Paint> paints_;
};

}  // namespace rt
