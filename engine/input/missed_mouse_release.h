#pragma once
// MissedMouseRelease: a mouse button that SDL still holds although the pointer has let it go.
//
// SDL counts a button as held from its press until its release reaches the window. A release that
// goes elsewhere (the window was hidden or minimized in the middle of a press, and the X server sent
// the release to the window under the pointer then) leaves the button held in SDL for ever, and SDL
// then drops the next press of that button as no change: the player's first swipe or click after
// coming back does nothing. Repair compares SDL's buttons with the pointer's real ones (SDL's global
// mouse state: on X11 the server's) and hands SDL each missing release as the window system would
// have sent it, so SDL is in step again before the next press arrives. Where SDL cannot tell the real
// buttons (it then answers its own), or the window system is not X11, nothing changes.
//
// Only the left, middle and right buttons (the ones Input reads). Main thread only, as is SDL's video.
#include <SDL2/SDL.h>

namespace Engine {

class MissedMouseRelease {
public:
    MissedMouseRelease() = delete;

    // `tracked`: the buttons (SDL_BUTTON_LMASK, ...) whose press Input still follows; SDL holding
    // them is no fault. Sends `window` the releases SDL missed among the others. Answers whether SDL
    // still holds a button beyond `tracked` (false: SDL and the pointer agree, nothing to watch).
    static bool Repair(SDL_Window* window, Uint32 tracked);
};

}  // namespace Engine
