#pragma once
// Drawing helpers of the user-interface graphics: a rectangle of a node, textured or flat, through the
// node's map to output pixels (one texture copy when the map is axis-aligned, two triangles otherwise).
#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/ui/graphic.h"

namespace Engine {

// Draws the part `source` (pixels of `image`, from its top-left) into the node rectangle `local`
// (reference units, the node's own coordinates), tinted. Without an image: a flat rectangle.
void DrawUiQuad(const UiDrawContext& context, Image* image, Rect source, Rect local, Color tint);

}  // namespace Engine
