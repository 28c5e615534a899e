#pragma once
// Drawing above everything else: callbacks that the open Display runs at the end of every frame it
// draws, after the world and every screen-space renderer, in the order they were added. For what must
// cover the whole game (the simulated host's full-screen ads, for example); the context draws in output
// pixels with y down. A callback that throws is logged and the others still run. Main thread only.
#include <functional>

namespace Engine {

class RenderContext;

class ScreenOverlay {
public:
    ScreenOverlay() = delete;

    using DrawCallback = std::function<void(const RenderContext& context)>;
    // Answers the id for Remove.
    static int Add(DrawCallback draw);
    static void Remove(int id);
    // What Display::Draw runs last.
    static void DrawAll(const RenderContext& context);
};

}  // namespace Engine
