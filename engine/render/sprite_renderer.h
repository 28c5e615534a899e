#pragma once
// SpriteRenderer: draws one sprite at its object's transform.
//
// The drawn size is the sprite's own size in world units (pixels / pixels per unit) unless SetSize
// gives one; either is multiplied by the transform's world scale (a negative scale mirrors). The sprite
// turns with the transform's z rotation about its pivot. Colour tints it (alpha included); flipX and
// flipY mirror it about its pivot.
#include <optional>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    // Swaps the picture (may be empty: nothing is drawn).
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Alpha of the colour alone.
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // The size before the transform's scale: the set size, else the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 worldSize) { size_ = worldSize; }
    void ClearSize() { size_.reset(); }

    void Render(const RenderContext& context) override;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::optional<Vec2> size_;
};

}  // namespace Engine
