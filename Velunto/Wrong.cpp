/*
 * Checks its frame number as it plays, and drops that listener before leaving its parent.
 */
#include "Wrong.h"

namespace Velunto {

Wrong::Wrong() {
  OnFrame([this] {
    if (CurrentFrame() != kLastFrame) return;
    Stop();
    OffAll(rt::ev::EnterFrame);
    if (Parent()) Parent()->RemoveChild(this);
  });
}

}  // namespace Velunto
