#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Item.h"

namespace rt {

// Premultiplied ARGB32 pixels, row after row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An item that shows an image at (0, 0) of its own space.
class Bitmap : public Item {
 public:
  Bitmap();
  void SetImage(std::shared_ptr<const Image> img);
  const std::shared_ptr<const Image>& GetImage() const { return image_; }
  Rect LocalBounds() const override;
  bool HitLocal(Point p) const override;  // transparent pixels miss

 protected:
  std::shared_ptr<Item> NewEmpty() const override;

 private:
  std::shared_ptr<const Image> image_;
};

}  // namespace rt
