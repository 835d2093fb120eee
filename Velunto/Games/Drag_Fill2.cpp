#include "Velunto/Games/Drag_Fill2.h"

namespace Velunto::Games {

bool Drag_Fill2::Check2() const {
  // The stored answer holds numbers, not sets: the first area fails.
  return areas.empty();
}

bool Drag_Fill2::Check2(const std::vector<std::vector<int>>& answerSets) const {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (i >= answerSets.size()) return false;
    const std::vector<int>& set = answerSets[i];
    if (set.empty()) continue;
    bool passed = false;
    for (int index : set) {
      if (Lies(index, areas[i])) {
        passed = true;
        break;
      }
    }
    if (!passed) return false;
  }
  return true;
}

}  // namespace Velunto::Games
