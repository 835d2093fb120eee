#include "QuitChord.h"

namespace rt {

void QuitChord::Handle(const SDL_Event& e, double nowMs) {
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    *this = QuitChord();  // the key releases go elsewhere
    return;
  }
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return;
  const bool down = e.type == SDL_KEYDOWN;
  switch (e.key.keysym.scancode) {
    case SDL_SCANCODE_Q: q_ = down; break;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: ctrl_ = down; break;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: alt_ = down; break;
    default: break;
  }
  // The event's modifier state covers a Ctrl or Alt pressed before the
  // window had the keyboard focus.
  const Uint16 mod = e.key.keysym.mod;
  const bool ctrl = ctrl_ || (down && (mod & KMOD_CTRL));
  const bool alt = alt_ || (down && (mod & KMOD_ALT));
  const bool all = q_ && ctrl && alt;
  if (all && !held_) since_ = nowMs;
  held_ = all;
}

}  // namespace rt
