#pragma once

#include <string>
#include <vector>

#include "MechanicSpec.h"

namespace catalogue {

// The names of the screen items that a mechanic looks up when it starts,
// derived from its arguments (prefix + index from 0, colour buttons, host,
// tray panel, ...). Screen classes and movie generators both go by these.
std::vector<std::string> LookedUpItems(const MechanicSpec& mechanic);

// Number of pieces (tray items, regions, link items) a mechanic runs.
int PieceCount(const MechanicSpec& mechanic);

// Number of areas (places) a mechanic judges, 0 when it has none.
int AreaCount(const MechanicSpec& mechanic);

}  // namespace catalogue
