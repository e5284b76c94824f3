/*
 * Goes past SDL to the X server for two things, the window's background and its present size. Both
 * functions first ask x11Window for the display, and a null one sends them the other way:
 * blankOnResize does nothing, and drawableSize asks SDL. That happens under Wayland too, even when
 * X11 support is built in.
 */
#include "hosts/desktop/WindowSystem.h"

#include <SDL.h>

// SDL's window manager header brings Xlib's with it where SDL has X11.
#ifdef TIDE7_X11
#include <SDL_syswm.h>
#endif

namespace tide7 {
namespace {

#if defined(TIDE7_X11) && defined(SDL_VIDEO_DRIVER_X11)
SDL_SysWMinfo x11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout of the struct the caller was built with, so it
    // must be filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) info.info.x11 = {};
    return info;
}
#endif

}  // namespace

void blankOnResize(SDL_Window* window) {
#if defined(TIDE7_X11) && defined(SDL_VIDEO_DRIVER_X11)
    const auto x11 = x11Window(window).info.x11;
    if (!x11.display) return;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(x11.display, DefaultScreen(x11.display));
    attributes.bit_gravity = ForgetGravity;
    XChangeWindowAttributes(x11.display, x11.window, CWBackPixel | CWBitGravity, &attributes);
    // Xlib may hold requests back in its buffer; this sends them now.
    XFlush(x11.display);
#else
    (void)window;
#endif
}

PixelSize drawableSize(SDL_Window* window) {
#if defined(TIDE7_X11) && defined(SDL_VIDEO_DRIVER_X11)
    if (const auto x11 = x11Window(window).info.x11; x11.display) {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (XGetGeometry(x11.display, x11.window, &root, &x, &y, &width, &height, &border, &depth))
            return {static_cast<int>(width), static_cast<int>(height)};
    }
#endif
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
    return pixels;
}

}  // namespace tide7
