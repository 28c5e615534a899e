#pragma once
// One touch on the screen (or the mouse acting as one), as seen in the current frame.
#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // 0 for the first finger down (and for the mouse), then 1, 2, ... for further fingers.
    int fingerId = 0;
    // Window pixels from the bottom-left corner, y pointing up.
    Vec2 position{};
    // Movement since the previous frame, window pixels, y up.
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
