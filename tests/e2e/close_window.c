/* Asks an X window to close, as a window manager's close button does: a
 * WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
 *
 *   e2e_close_window WINDOW_ID
 */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: e2e_close_window WINDOW_ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "e2e_close_window: no display\n");
    return 1;
  }
  Window window = (Window)strtoul(argv[1], NULL, 0);
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  int ok = XSendEvent(display, window, False, NoEventMask, &e) != 0;
  XSync(display, False);
  XCloseDisplay(display);
  return ok ? 0 : 1;
}
