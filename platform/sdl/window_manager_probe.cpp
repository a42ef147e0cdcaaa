/*
 * Asks the X server whether a window manager has announced itself there, and answers true without
 * asking wherever X11 is not in use.
 */
#include "platform/sdl/window_manager_probe.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(GLEAMORE_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace gleam {

bool window_manager_runs(SDL_Window* window) {
#if defined(GLEAMORE_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to tell which struct layout the caller was built with, so it is set
    // before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    // A window manager that follows the desktop conventions names a check window on the root.
    Display* display = info.info.x11.display;
    // True means "only if it exists": None comes back when no client ever created the name.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // A length of 1 reads one 32-bit item, a single window id. A property that is not there still
    // returns Success, with type None and count 0, so the status alone proves nothing.
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                    XA_WINDOW, &type, &format, &count, &left, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) {
        XFree(data);
    }
    return found;
#else
    (void)window;
    return true;
#endif
}

}  // namespace gleam
