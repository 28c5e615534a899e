#pragma once
// RegionPresenter: shows parts of a window's drawn picture without swapping its buffers.
//
// Presenting a frame by swapping leaves the back buffer undefined, so every frame must be drawn whole.
// Where the window's renderer is SDL's OpenGL one on X11 and GLX has GLX_MESA_copy_sub_buffer (Mesa's
// drivers: llvmpipe, and the hardware ones), this copies chosen rectangles of the back buffer to the
// window instead: the back buffer keeps its pixels, and a frame that changed in a few places is drawn
// and shown only there. Nothing here waits for a vertical blank (the game paces its own frames).
#include <SDL2/SDL.h>

#include <memory>
#include <span>

namespace Engine {

class RegionPresenter {
public:
    // nullptr when the window cannot be presented this way.
    static std::unique_ptr<RegionPresenter> For(SDL_Window* window, SDL_Renderer* renderer);

    // Shows `regions` (output pixels, y down) of what has been drawn. False when the window refused the
    // copy (its buffers were being resized under it, say): nothing may have been shown, and the caller
    // goes back to swapping. The copy's errors are caught here, so they do not end the program.
    bool Present(std::span<const SDL_Rect> regions);
    // Shows all of it.
    bool PresentWhole();

    struct Native;
    explicit RegionPresenter(std::unique_ptr<Native> native);
    ~RegionPresenter();
    RegionPresenter(const RegionPresenter&) = delete;
    RegionPresenter& operator=(const RegionPresenter&) = delete;

private:
    std::unique_ptr<Native> native_;
};

}  // namespace Engine
