/*
 * Starts a drag and arms two release handlers, one on the piece and one window-wide, whose ids
 * share a slot in armed_. Whichever fires first empties the slot, removes both handlers and runs
 * the callback. Reset must have made room for an index before Press accepts it.
 */
#include "Velunto/Games/PressDrag.h"

#include "runtime/Event.h"
#include "runtime/Stage.h"

namespace Velunto::Games {

// Handlers armed earlier hold only a weak reference to the old vector, so replacing it, not
// clearing it, makes them do nothing.
void PressDrag::Reset(std::size_t pieces) { armed_ = std::make_shared<std::vector<Armed>>(pieces); }

void PressDrag::Press(rt::Item* piece, std::size_t i, std::function<void()> onRelease) {
  if (!piece || i >= armed_->size()) return;
  piece->StartDrag(false, std::nullopt);
  rt::Stage* stage = rt::Stage::Current();
  Armed& slot = (*armed_)[i];
  if (slot.onPiece) piece->Off(slot.onPiece);
  if (slot.onWindow && stage) stage->OffPointer(slot.onWindow);
  slot = {};

  // Whichever handler hears the release first disarms the other and answers.
  std::weak_ptr<std::vector<Armed>> armed = armed_;
  std::weak_ptr<rt::Item> weakPiece = piece->weak_from_this();
  auto answer = [armed, i, weakPiece, onRelease = std::move(onRelease)] {
    auto a = armed.lock();
    if (!a || i >= a->size()) return;
    // Copied because the slot is emptied before the ids are used. Emptying it ahead of onRelease
    // lets the callback press the same piece again without its new handlers being wiped.
    Armed fired = (*a)[i];
    if (!fired.onPiece && !fired.onWindow) return;  // answered already
    (*a)[i] = {};
    if (auto p = weakPiece.lock(); p && fired.onPiece) p->Off(fired.onPiece);
    if (rt::Stage* s = rt::Stage::Current(); s && fired.onWindow) s->OffPointer(fired.onWindow);
    if (onRelease) onRelease();
  };
  slot.onPiece = piece->On(rt::ev::Release, [answer](rt::Event&) { answer(); });
  if (stage) slot.onWindow = stage->OnPointer(rt::ev::Release, *piece, [answer](rt::PointerEvent&) { answer(); });
}

}  // namespace Velunto::Games
