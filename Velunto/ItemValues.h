#pragma once

#include <optional>

#include "runtime/Item.h"
#include "runtime/Matrix.h"
#include "runtime/Point.h"

namespace Velunto {

// What the shell and the mechanics remember about an item, kept in the item's
// slot (the slot of an item belongs to the shell).
struct ItemValues : rt::ItemSlot {
  std::optional<rt::Point> pos;     // home position in the layout
  std::optional<rt::Matrix> trans;  // transform at start (for transform resets)
  int belong = -1;                  // owning group / button index
  int ans = -2;                     // last answer given to the item (e.g. a colour index)
  double scaleValue = 1;            // scale that copies get
  double oriScaleX = 1;             // scale at start
  double oriScaleY = 1;
};

// The values of `item`, made (all at their defaults) at first use.
ItemValues& Vals(rt::Item& item);

// Puts an item back at its recorded home (pos); nothing when it has none.
void GoHome(rt::Item* item);

}  // namespace Velunto
