#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Item.h"

namespace Velunto::Games {

// The gesture the drag mechanics share: a press on piece i starts dragging it,
// keeping the offset between pointer and piece, with no bounds and no change
// of child order, and arms one release for it. The release answers wherever
// the pointer comes up: on the piece itself, or on anything else (another
// piece lying above it, a button, the background), so that a piece never
// stays stuck to the pointer after the child has let go. A press on a piece
// whose release is still armed replaces it, so one release answers each press.
class PressDrag {
 public:
  // Forgets armed releases; room for `pieces` pieces.
  void Reset(std::size_t pieces);
  // Starts dragging `piece` (index i) and calls `onRelease` at its next release.
  void Press(rt::Item* piece, std::size_t i, std::function<void()> onRelease);

 private:
  // The two handlers armed for a press: on the piece, and window-wide.
  struct Armed {
    rt::ListenerId onPiece = 0;
    rt::ListenerId onWindow = 0;
  };
  // Shared with the release handlers, which must not outlive it unchecked.
  std::shared_ptr<std::vector<Armed>> armed_ = std::make_shared<std::vector<Armed>>();
};

}  // namespace Velunto::Games
