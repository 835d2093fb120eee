#pragma once

#include <SDL.h>

namespace rt {

// Whether a window manager looks after the window's display. SDL's
// full-screen switch waits a tenth of a second for one to answer, in vain
// where there is none (kiosks, Xvfb); there a borderless window covering the
// display is the same full screen. On X11 a window manager is one that
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK); other
// window systems are taken to have one.
bool WindowManagerRunning(SDL_Window* window);

}  // namespace rt
