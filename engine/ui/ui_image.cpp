/*
 * Draws a node's picture by cutting sprite and rectangle into matching parts and passing each pair
 * to DrawUiQuad. Filled and Sliced return early; a Sliced image without a sprite falls through to
 * the last path and becomes one flat rectangle.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/ui/ui_draw.h"

namespace Engine {

void UiImage::Draw(const UiDrawContext& context) {
    Color tint = DrawnColor(context.alpha);
    if (tint.a <= 0) return;
    Vec2 size = context.size;
    Image* image = sprite_.IsValid() ? sprite_.GetImage().get() : nullptr;
    Rect src = image != nullptr ? sprite_.PixelRect() : Rect{0, 0, 1, 1};

    if (type_ == ImageType::Filled) {
        if (fill_ <= 0) return;
        // Source and target are cut by the same fraction, so the visible part isn't squeezed: at
        // 0.25 a 200 pixel wide sprite gives its left 50 pixels to the left quarter.
        DrawUiQuad(context, image, {src.x, src.y, src.width * fill_, src.height}, {0, 0, size.x * fill_, size.y}, tint);
        return;
    }
    if (type_ == ImageType::Sliced && image != nullptr) {
        float l = border_.left * borderScale_, r = border_.right * borderScale_;
        float t = border_.top * borderScale_, b = border_.bottom * borderScale_;
        // Borders wider than the rectangle shrink in proportion.
        if (l + r > size.x && l + r > 0) {
            // For example, borders of 32 and 32 in a width of 40 give k = 0.625, so each becomes
            // 20 and the centre column has no width, which DrawUiQuad skips.
            float k = size.x / (l + r);
            l *= k;
            r *= k;
        }
        if (t + b > size.y && t + b > 0) {
            float k = size.y / (t + b);
            t *= k;
            b *= k;
        }
        // The source cuts use the unscaled border, so shrunken corners show their whole picture,
        // smaller, instead of being cropped.
        float sx[4] = {src.x, src.x + border_.left, src.x + src.width - border_.right, src.x + src.width};
        float sy[4] = {src.y, src.y + border_.top, src.y + src.height - border_.bottom, src.y + src.height};
        float dx[4] = {0, l, size.x - r, size.x};
        float dy[4] = {0, t, size.y - b, size.y};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                DrawUiQuad(context, image, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
                           {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}, tint);
        return;
    }
    Rect dst{0, 0, size.x, size.y};
    if (preserveAspect_ && image != nullptr && src.width > 0 && src.height > 0 && size.x > 0 && size.y > 0) {
        // The smaller ratio makes both sides fit: a 100 x 50 sprite in 200 x 200 gets k = 2 and is
        // drawn 200 x 100, starting at y = 50.
        float k = std::min(size.x / src.width, size.y / src.height);
        dst = {(size.x - src.width * k) / 2, (size.y - src.height * k) / 2, src.width * k, src.height * k};
    }
    DrawUiQuad(context, image, src, dst, tint);
}

}  // namespace Engine
