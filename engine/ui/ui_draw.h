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

// Draws all of `image` into `local` like DrawUiQuad; when the node's map draws it at its own size, axis
// aligned (a text rasterised at the size it shows), its top-left corner is moved to the nearest whole
// output pixel. A picture copied one to one between pixels loses nothing, where a GL renderer's filter
// spreads every column of a picture placed on half a pixel over two (thin glyph strokes fade).
void DrawUiImageOnPixels(const UiDrawContext& context, Image& image, Rect local, Color tint);

}  // namespace Engine
