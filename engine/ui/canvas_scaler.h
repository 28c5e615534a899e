#pragma once
// CanvasScaler: how a canvas's reference rectangle (1080 x 1920, portrait) lands on the output.
//
// One uniform scale makes the whole reference rectangle fit the output; it is centred, and what is
// left over on two sides (letterboxing) shows the camera's background. Recomputed from the output size
// whenever a canvas lays out, so a resized window re-lays out every canvas.
#include "engine/core/math.h"
#include "engine/render/display.h"

namespace Engine {

struct CanvasScaler {
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    float scale = 1;  // output pixels per reference unit
    Vec2 offset{};    // output pixel of the reference rectangle's top-left corner

    static CanvasScaler Fit(PixelSize output, Vec2 reference = kReferenceResolution);

    Vec2 ToScreen(Vec2 reference) const { return offset + reference * scale; }
    Vec2 ToReference(Vec2 screen) const { return (screen - offset) / scale; }
    bool operator==(const CanvasScaler&) const = default;
};

}  // namespace Engine
