/*
 * Keeps an item's values in its slot, creating them on demand, which GoHome may do too.
 */
#include "ItemValues.h"

namespace Velunto {

ItemValues& Vals(rt::Item& item) {
  if (auto* values = dynamic_cast<ItemValues*>(item.Slot())) return *values;
  auto made = std::make_unique<ItemValues>();
  // Moving the pointer leaves the object in place, so this reference stays good.
  ItemValues& values = *made;
  item.SetSlot(std::move(made));
  return values;
}

void GoHome(rt::Item* item) {
  if (!item) return;
  if (const auto& home = Vals(*item).pos) item->SetXY(home->x, home->y);
}

}  // namespace Velunto
