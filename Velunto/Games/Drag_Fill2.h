#pragma once

#include <vector>

#include "Velunto/Games/Drag_Fill.h"

namespace Velunto::Games {

// Slot filling with an accessor for the areas and a check that accepts any of
// several pieces per area.
class Drag_Fill2 : public Drag_Fill {
 public:
  static constexpr const char* kName = "Drag_Fill2";
  const std::vector<rt::Item*>& Areas() const { return areas; }
  // Each area passes when one of the pieces of its set lies on it; an empty
  // set leaves the area unjudged. Without sets the stored answer is used,
  // whose entries are plain piece indices and not sets: no area passes then.
  bool Check2() const;
  bool Check2(const std::vector<std::vector<int>>& answerSets) const;
};

}  // namespace Velunto::Games
