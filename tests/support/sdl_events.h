#pragma once
// Synthetic SDL events for the tests that feed Engine::Input by hand.
#include <SDL2/SDL.h>

namespace TestSupport {

// A mouse motion (x, y) or a button event of `button` at (x, y), window pixels with y downward; `which`
// is the mouse's id (SDL_TOUCH_MOUSEID for the ones SDL makes from touches).
inline SDL_Event MouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

}  // namespace TestSupport
