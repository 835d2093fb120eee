#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Matrix.h"
#include "Point.h"

namespace rt {

class Item;

// Values that the activity code attaches to an item, kept as typed fields.
struct ItemValues {
  std::optional<Point> pos;       // home position in the layout
  std::optional<Matrix> trans;    // transform at start (for transform resets)
  int index = -1;                 // place in a list
  int belong = -1;                // owning group / button index
  int ans = -2;                   // last answer given to the item (e.g. a colour index)
  int val = 0;                    // a numeric value the item stands for
  std::string path;               // a movie name (menu entries)
  std::weak_ptr<Item> link;       // partner item
  std::shared_ptr<Item> line;     // line item drawn for a link
  double scaleValue = 1;          // scale that copies get
  double oriScaleX = 1;           // scale at start
  double oriScaleY = 1;
};

}  // namespace rt
