#pragma once
// FrameDamage: where the pictures of two frames may differ, found from their draw lists, so that a
// display whose output still holds the first frame need draw and show only those parts of the second.
//
// The lists are compared command by command from both ends; between the ends they share, lists of equal
// length are compared pair by pair. A pixel outside every command that differs (in either list) is
// drawn by the same commands in the same order, with the same clip, in both frames, and keeps its
// colour. The damage is the output pixels the differing commands may touch (their bounds, a pixel
// wider, cut to the clip they draw under), as a few rectangles. A different output size or background,
// or a clip command among those that differ, damages the whole output.
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace Engine {

class DrawList;

struct FrameDamage {
    // The rectangles a damage is kept to at most: more are merged into their neighbours.
    static constexpr std::size_t kMaxRegions = 8;

    // True: the whole output may differ (`regions` is then empty).
    bool whole = false;
    // Output pixels (y down), inside the output, not overlapping; empty when nothing differs.
    std::vector<SDL_Rect> regions;

    static FrameDamage Between(const DrawList& before, const DrawList& after);
};

}  // namespace Engine
