#include "Velunto/Games/PressDrag.h"

#include "runtime/Event.h"

namespace Velunto::Games {

void PressDrag::Reset(std::size_t pieces) {
  armed_ = std::make_shared<std::vector<rt::ListenerId>>(pieces, 0);
}

void PressDrag::Press(rt::Item* piece, std::size_t i, std::function<void()> onRelease) {
  if (!piece || i >= armed_->size()) return;
  piece->StartDrag(false, std::nullopt);
  rt::ListenerId& slot = (*armed_)[i];
  if (slot) piece->Off(slot);
  std::weak_ptr<std::vector<rt::ListenerId>> armed = armed_;
  slot = piece->Once(rt::ev::Release, [armed, i, onRelease = std::move(onRelease)](rt::Event&) {
    if (auto a = armed.lock(); a && i < a->size()) (*a)[i] = 0;
    if (onRelease) onRelease();
  });
}

}  // namespace Velunto::Games
