#pragma once
// Start-up of the SDL helper libraries the renderer uses (SDL_image for PNG, SDL_ttf for text).
// Each is initialised once per process on first use and left running until exit; neither needs a
// video device, so pictures load and text renders in headless runs too.

namespace Engine::SdlLibraries {

// Throws std::runtime_error with SDL's reason when the library cannot start.
void EnsureImage();
void EnsureTtf();

}  // namespace Engine::SdlLibraries
