/*
 * Starts each SDL helper library on demand; a failed start throws, and the next call tries again.
 */
#include "engine/render/sdl_libraries.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace Engine::SdlLibraries {

void EnsureImage() {
    static bool started = false;
    if (started) return;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        throw std::runtime_error(std::string("Cannot start SDL_image: ") + IMG_GetError());
    started = true;
}

void EnsureTtf() {
    // SDL_ttf counts its starts, so asking first keeps repeated calls from raising the count.
    if (TTF_WasInit() > 0) return;
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

}  // namespace Engine::SdlLibraries
