/*
 * Treats values -2 and 4 alike for entries -1 and -2, and wants an exact match otherwise.
 */
#include "Print_Color5.h"

namespace Velunto::Games {

bool Print_Color5::Fails(int entry, int value) const {
  if (entry == -1) return value == -2 || value == 4;
  if (entry == -2) return !(value == -2 || value == 4);
  return value != entry;
}

}  // namespace Velunto::Games
