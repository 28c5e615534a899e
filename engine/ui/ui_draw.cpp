/*
 * Turns a node's rectangle into render calls, as one rectangle or as two triangles depending on
 * the node's map. The map comes from the draw context, and nothing is kept between calls. The
 * second function handles just the one-to-one case itself and hands the rest to the first.
 */
#include "engine/ui/ui_draw.h"

#include <cmath>

#include "engine/render/render_context.h"

namespace Engine {

void DrawUiQuad(const UiDrawContext& context, Image* image, Rect source, Rect local, Color tint) {
    if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    const UiAffine& m = context.toScreen;
    if (m.IsAxisAligned()) {
        // For an axis-aligned map two opposite corners settle the whole output rectangle.
        Vec2 p0 = m.Apply({local.x, local.y});
        Vec2 p1 = m.Apply({local.x + local.width, local.y + local.height});
        Rect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (image == nullptr)
            context.render.FillRect(dst, tint);
        else
            context.render.DrawImage(*image, source, dst, tint);
        return;
    }
    float iw = image != nullptr ? static_cast<float>(image->Width()) : 1.0f;
    float ih = image != nullptr ? static_cast<float>(image->Height()) : 1.0f;
    Vec2 corners[4] = {{local.x, local.y}, {local.x + local.width, local.y},
                       {local.x + local.width, local.y + local.height}, {local.x, local.y + local.height}};
    // Texture coordinates are fractions of the whole image: a source starting at pixel 32 of a 128
    // pixel wide image starts at 0.25.
    Vec2 uvs[4] = {{source.x / iw, source.y / ih}, {(source.x + source.width) / iw, source.y / ih},
                   {(source.x + source.width) / iw, (source.y + source.height) / ih},
                   {source.x / iw, (source.y + source.height) / ih}};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = RenderVertex{m.Apply(corners[i]), tint, uvs[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    context.render.DrawImageTriangles(image, v, indices);
}

void DrawUiImageOnPixels(const UiDrawContext& context, Image& image, Rect local, Color tint) {
    const Rect source{0, 0, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    const UiAffine& m = context.toScreen;
    if (m.IsAxisAligned()) {
        const Vec2 p0 = m.Apply({local.x, local.y});
        const Vec2 size = m.ApplyVector({local.width, local.height});
        constexpr float kSamePixels = 0.01f;
        // The tolerance absorbs float error from scaling: 119.995 output pixels still count as a
        // 120 pixel picture.
        if (std::abs(size.x - source.width) < kSamePixels && std::abs(size.y - source.height) < kSamePixels) {
            // This path bypasses DrawUiQuad, so it repeats the checks made there.
            if (tint.a <= 0 || source.width <= 0 || source.height <= 0) return;
            // The size comes from the source, not from the map, so the copy stays exactly one to
            // one. A corner at 10.4 moves to 10, one at 10.5 to 11.
            context.render.DrawImage(image, source, {std::round(p0.x), std::round(p0.y), source.width, source.height},
                                     tint);
            return;
        }
    }
    DrawUiQuad(context, &image, source, local, tint);
}

}  // namespace Engine
