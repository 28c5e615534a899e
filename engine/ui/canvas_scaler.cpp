/*
 * Takes the smaller axis ratio as the scale: 1080 x 2400 against 1080 x 1920 gives scale 1, offset
 * (0, 240). A non-positive size keeps scale 1, offset 0.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

namespace Engine {

CanvasScaler CanvasScaler::Fit(PixelSize output, Vec2 reference) {
    CanvasScaler s;
    if (output.width <= 0 || output.height <= 0 || reference.x <= 0 || reference.y <= 0) return s;
    s.scale = std::min(static_cast<float>(output.width) / reference.x, static_cast<float>(output.height) / reference.y);
    s.offset = {(static_cast<float>(output.width) - reference.x * s.scale) / 2,
                (static_cast<float>(output.height) - reference.y * s.scale) / 2};
    return s;
}

}  // namespace Engine
