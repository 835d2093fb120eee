#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace rt {

Viewport::Viewport(double stageW, double stageH, int windowW, int windowH, int pixelW, int pixelH)
    : pixelW_(std::max(pixelW, 1)), pixelH_(std::max(pixelH, 1)) {
  if (stageW <= 0 || stageH <= 0) stageW = stageH = 1;
  scale_ = std::min(pixelW_ / stageW, pixelH_ / stageH);
  // Whole pixels: the frame buffer and the texture have integral sizes, and
  // the stage must land on pixel boundaries to stay sharp.
  width_ = std::clamp(static_cast<int>(std::lround(stageW * scale_)), 1, pixelW_);
  height_ = std::clamp(static_cast<int>(std::lround(stageH * scale_)), 1, pixelH_);
  left_ = (pixelW_ - width_) / 2;
  top_ = (pixelH_ - height_) / 2;
  unitsToPixelsX_ = windowW > 0 ? static_cast<double>(pixelW_) / windowW : 1;
  unitsToPixelsY_ = windowH > 0 ? static_cast<double>(pixelH_) / windowH : 1;
}

Point Viewport::PixelToStage(double px, double py) const {
  return {(px - left_) / scale_, (py - top_) / scale_};
}

Point Viewport::WindowToStage(double wx, double wy) const {
  return PixelToStage(wx * unitsToPixelsX_, wy * unitsToPixelsY_);
}

Point Viewport::FractionToStage(double fx, double fy) const { return PixelToStage(fx * pixelW_, fy * pixelH_); }

}  // namespace rt
