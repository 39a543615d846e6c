// Real window size and a full screen without a window manager, through the X window system
// when SDL runs on it.
#include "engine/sdl/sdl_window_size.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <string>
#if defined(ORBIVALE_X11)
#include <X11/Xlib.h>
#endif

namespace {
#if defined(ORBIVALE_X11)
// Fills display and xwin only when SDL reports the window as an X11 one; a null window, a failed
// query, another subsystem or a null display all give false. SDL_VERSION fills info.version, which
// SDL_GetWindowWMInfo requires before it answers.
bool X11_Of(SDL_Window* window, Display*& display, Window& xwin) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwin = info.info.x11.window;
    return display != nullptr;
}
#endif
} // namespace

bool Window_RealSize(SDL_Window* window, int& width, int& height) {
#if defined(ORBIVALE_X11)
    Display* d;
    Window w;
    XWindowAttributes a;
    // The X size is taken only when both sides are positive; otherwise width and height are left
    // as the caller passed them and false is returned.
    if (X11_Of(window, d, w) && XGetWindowAttributes(d, w, &a) && a.width > 0 && a.height > 0) {
        width = a.width;
        height = a.height;
        return true;
    }
#else
    (void)window, (void)width, (void)height;
#endif
    return false;
}

bool Window_ManagerRuns(SDL_Window* window) {
#if defined(ORBIVALE_X11)
    Display* d;
    Window w;
    // Off X11, a manager is taken to run, so callers leave full screen to SDL.
    if (!X11_Of(window, d, w)) return true;
    // A window manager owns the WM_Sn selection of its screen.
    std::string name = "WM_S" + std::to_string(DefaultScreen(d));
    // On screen 0 the atom asked for is "WM_S0"; no owner means no manager.
    return XGetSelectionOwner(d, XInternAtom(d, name.c_str(), False)) != None;
#else
    (void)window;
    return true;
#endif
}

bool Window_CoverDisplay(SDL_Window* window, int width, int height) {
#if defined(ORBIVALE_X11)
    Display* d;
    Window w;
    if (!X11_Of(window, d, w)) return false;
    // The window is placed at the display origin; the sizes are cast to unsigned, so they are
    // expected to be positive.
    XMoveResizeWindow(d, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XRaiseWindow(d, w);
    // XSync waits for the server, so the size read back below reflects the move and resize.
    XSync(d, False);
    int rw = 0, rh = 0;
    // Success needs the read-back size to equal the request exactly: asking 1920x1080 and getting
    // 1024x768 returns false.
    return Window_RealSize(window, rw, rh) && rw == width && rh == height;
#else
    (void)window, (void)width, (void)height;
    return false;
#endif
}
