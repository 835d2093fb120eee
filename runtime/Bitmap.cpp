/*
 * Shows a shared, read-only image as an item whose bounds are the image's size in pixels. Hits are
 * decided pixel by pixel from the alpha, and without an image the bounds are empty and nothing is
 * hit.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cmath>

namespace rt {

Bitmap::Bitmap() : Item(Type::Bitmap) {}

void Bitmap::SetImage(std::shared_ptr<const Image> img) {
  if (img == image_) return;
  image_ = std::move(img);
  Invalidate();
}

Rect Bitmap::LocalBounds() const {
  if (!image_) return {};
  return {0, 0, double(image_->width), double(image_->height)};
}

bool Bitmap::HitLocal(Point p) const {
  if (!Visible() || !image_ || !LocalBounds().Contains(p.x, p.y)) return false;
  // The right and bottom edges belong to the last column and row.
  int x = std::min(static_cast<int>(std::floor(p.x)), image_->width - 1);
  int y = std::min(static_cast<int>(std::floor(p.y)), image_->height - 1);
  // Alpha is the top byte; 1 of 255 is enough.
  return (image_->At(x, y) >> 24) > 0;
}

std::shared_ptr<Item> Bitmap::NewEmpty() const { return Make<Bitmap>(); }

}  // namespace rt
