/*
 * Combines the sprite, its size and the object's transform into a single draw call, in output
 * pixels or in world space, after skipping sprites that cannot reach the view.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const { return size_ ? *size_ : sprite_.WorldSize(); }

void SpriteRenderer::Render(const RenderContext& context) {
    if (!sprite_.IsValid()) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 size = Scale(Size(), scale.XY());
    Vec3 position = t.Position();
    // Skip what is certainly off screen (the diagonal bounds any turned rectangle).
    float reach = std::hypot(size.x, size.y);
    Rect view = context.VisibleWorld();
    // Without a camera the test is skipped. A 3 by 4 sprite has reach 5, so at x = -6 against a
    // view starting at 0 it ends at -1 and is left out.
    if (context.GetCamera() != nullptr &&
        (position.x + reach < view.x || position.x - reach > view.XMax() || position.y + reach < view.y ||
         position.y - reach > view.YMax()))
        return;
    if (ScreenSpace())
        context.DrawSprite(sprite_, position.XY(), size, t.RotationZ(), flipX_, flipY_, color_);
    else
        context.DrawSpriteInWorld(sprite_, position, size, t.RotationZ(), flipX_, flipY_, color_);
}

}  // namespace Engine
