#pragma once
// A small scene that uses every kind of renderer: two tile layers (one tinted), sprites, a trail,
// world and screen text and a particle burst. The screenshot and window tests draw it.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace Engine::Testing {

// A world point of the demo and the colour expected under it.
struct DemoProbe {
    const char* what;
    Vec2 world;
    Color32 expected;
    int tolerance;
};

struct RenderDemo {
    std::vector<DemoProbe> probes;
    Vec2 textCentre;         // world centre of the title
    Vec2 burstCentre;        // world centre of the particle burst
    Vec2 labelTopLeft;       // output pixel of the screen-space label
};

// Builds the demo's objects in the live runtime (a camera included).
RenderDemo BuildRenderDemo();

}  // namespace Engine::Testing
