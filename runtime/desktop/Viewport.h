#pragma once

#include "runtime/Point.h"

namespace rt {

// Where the stage appears in a window: scaled to fit with its aspect kept and
// centred, leaving bars on two sides. Works in the window's physical pixels;
// pointer positions arrive in window units, which differ on HiDPI screens.
class Viewport {
 public:
  Viewport() = default;
  // stageW x stageH stage units shown in a window of windowW x windowH units
  // whose drawable is pixelW x pixelH pixels.
  Viewport(double stageW, double stageH, int windowW, int windowH, int pixelW, int pixelH);

  double Scale() const { return scale_; }  // pixels per stage unit
  // The stage's rectangle in pixels (whole pixels, inside the drawable).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }

  // A window position (window units) in stage coordinates; points on the bars
  // map outside the stage.
  Point WindowToStage(double wx, double wy) const;
  // A position given as fractions of the window (touch input) in stage
  // coordinates.
  Point FractionToStage(double fx, double fy) const;

 private:
  Point PixelToStage(double px, double py) const;

  double scale_ = 1;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int pixelW_ = 0, pixelH_ = 0;
  double unitsToPixelsX_ = 1, unitsToPixelsY_ = 1;
};

}  // namespace rt
