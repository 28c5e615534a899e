#pragma once
// Graphic: the base of what a user-interface node draws (UiImage, UiText). One graphic per node.
//
// A graphic draws its node's rectangle as the canvas lays it out; its colour (alpha included) is
// multiplied by the node's tint (set by a button's states) and by the alphas of the canvas groups above
// it. A graphic that is a raycast target takes touches inside its rectangle (see EventSystem); a
// disabled graphic neither draws nor takes touches.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_affine.h"

namespace Engine {

class RenderContext;
class RectTransform;

// What a graphic draws with: the frame's render context, its node's map to output pixels and size in
// reference units, the accumulated group alpha, and the canvas's reference-to-pixel scale.
struct UiDrawContext {
    const RenderContext& render;
    UiAffine toScreen;
    Vec2 size;
    float alpha = 1;
    float canvasScale = 1;
};

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The multiplier a button or toggle sets for its states (white: none).
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour drawn: colour x tint, with the group alpha applied.
    Color DrawnColor(float groupAlpha) const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
    }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* GetRect() const;

    virtual void Draw(const UiDrawContext& context) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine
