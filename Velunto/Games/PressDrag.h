#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Item.h"

namespace Velunto::Games {

// The gesture the drag mechanics share: a press on piece i starts dragging it,
// keeping the offset between pointer and piece, with no bounds and no change
// of child order, and arms one release handler on the piece. A press that
// finds the previous release still armed (a release that went to another
// item) replaces it, so one release answers each press.
class PressDrag {
 public:
  // Forgets armed releases; room for `pieces` pieces.
  void Reset(std::size_t pieces);
  // Starts dragging `piece` (index i) and calls `onRelease` at its next release.
  void Press(rt::Item* piece, std::size_t i, std::function<void()> onRelease);

 private:
  // Shared with the release handlers, which must not outlive it unchecked.
  std::shared_ptr<std::vector<rt::ListenerId>> armed_ = std::make_shared<std::vector<rt::ListenerId>>();
};

}  // namespace Velunto::Games
