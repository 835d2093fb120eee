// Kept apart: Xlib's headers define macros (None, Bool, Status) that clash
// with names elsewhere.
#include "WindowManager.h"

#ifdef VELUNTO_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace rt {

// Looks on the X root window for the property that EWMH window managers set there; without X11, or
// when SDL gives no window information, it answers true.
bool WindowManagerRunning(SDL_Window* window) {
#ifdef VELUNTO_HAVE_X11
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in beforehand.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True means only look up: a name never interned gives None, so no window can carry the
  // property.
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A missing property also returns Success, but with type None and count 0.
  bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                  &count, &after, &data) == Success &&
               type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace rt
