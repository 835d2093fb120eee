/*
 * Lets a vector drawing sit in the item tree, answering for bounds and hits.
 */
#pragma once

#include "Graphics.h"
#include "Item.h"

namespace rt {

// An item that shows vector drawing.
class Shape : public Item {
 public:
  Shape();
  Graphics& Gfx() { return graphics_; }
  const Graphics& Gfx() const { return graphics_; }
  Rect LocalBounds() const override { return graphics_.Bounds(); }
  bool HitLocal(Point p) const override;

 protected:
  std::shared_ptr<Item> NewEmpty() const override;

 private:
  // Lives inside the shape, which the constructor sets as its owner.
  Graphics graphics_;
};

}  // namespace rt
