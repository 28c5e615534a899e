#include "engine/input/missed_mouse_release.h"

#include <SDL2/SDL_syswm.h>

#include <array>
#include <utility>

namespace Engine {
namespace {

// SDL's masks and its button numbers, which are X11's too (1 left, 2 middle, 3 right).
constexpr std::array<std::pair<Uint32, unsigned>, 3> kButtons{{
    {SDL_BUTTON_LMASK, SDL_BUTTON_LEFT},
    {SDL_BUTTON_MMASK, SDL_BUTTON_MIDDLE},
    {SDL_BUTTON_RMASK, SDL_BUTTON_RIGHT},
}};
constexpr Uint32 kAllButtons = SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK;

#if defined(SDL_VIDEO_DRIVER_X11)

// A ButtonRelease per button, sent to the window through SDL's own X connection: SDL reads it as the
// release it missed. Xlib comes from the library SDL loaded (the engine does not link it).
void SendReleases(SDL_Window* window, Uint32 buttons) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return;
    using SendEvent = int (*)(::Display*, ::Window, int, long, XEvent*);
    using Flush = int (*)(::Display*);
    auto send = reinterpret_cast<SendEvent>(SDL_LoadFunction(xlib, "XSendEvent"));
    auto flush = reinterpret_cast<Flush>(SDL_LoadFunction(xlib, "XFlush"));
    if (send != nullptr && flush != nullptr) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ::Display* display = wm.info.x11.display;
        for (const auto& [mask, button] : kButtons) {
            if ((buttons & mask) == 0) continue;
            XEvent release{};
            release.xbutton.type = ButtonRelease;
            release.xbutton.display = display;
            release.xbutton.window = wm.info.x11.window;
            release.xbutton.root = DefaultRootWindow(display);
            release.xbutton.time = CurrentTime;
            release.xbutton.x = x;
            release.xbutton.y = y;
            release.xbutton.state = Button1Mask << (button - 1);  // held until this release
            release.xbutton.button = button;
            release.xbutton.same_screen = True;
            send(display, wm.info.x11.window, False, ButtonReleaseMask, &release);
        }
        flush(display);
    }
    SDL_UnloadObject(xlib);
}

#else

void SendReleases(SDL_Window*, Uint32) {}

#endif

}  // namespace

bool MissedMouseRelease::Repair(SDL_Window* window, Uint32 tracked) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const Uint32 untracked = SDL_GetMouseState(nullptr, nullptr) & kAllButtons & ~tracked;
    if (untracked == 0) return false;
    // A button still held for real is a press going on (its release will come); only the others were missed.
    const Uint32 missed = untracked & ~SDL_GetGlobalMouseState(nullptr, nullptr);
    if (missed != 0 && window != nullptr) SendReleases(window, missed);
    return true;
}

}  // namespace Engine
