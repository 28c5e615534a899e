#pragma once
// UiImage: a node's picture: a sprite, or a flat colour when it has none.
//
//   Simple  the sprite stretched over the rectangle (PreserveAspect: fitted and centred instead)
//   Sliced  nine-slice: the corners keep their size (border in sprite pixels x BorderScale reference
//           units per pixel), the edges stretch along one axis, the centre along both (frames, buttons)
//   Filled  the left FillAmount (0..1) of the sprite and rectangle only (progress bars)
// The node's transform turns it (Tween::RotateZ: the lucky wheel). The colour tints it, alpha included.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

// Nine-slice borders in sprite pixels.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SliceBorder&) const = default;
};

class UiImage : public Cloneable<UiImage, Graphic> {
public:
    UiImage() = default;
    explicit UiImage(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    SliceBorder Border() const { return border_; }
    // Sets the border and makes the image Sliced.
    void SetBorder(SliceBorder border, float borderScale = 1) {
        border_ = border;
        borderScale_ = borderScale;
        type_ = ImageType::Sliced;
    }
    float FillAmount() const { return fill_; }
    // Clamped to 0..1; makes the image Filled.
    void SetFillAmount(float amount) {
        fill_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
        type_ = ImageType::Filled;
    }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Draw(const UiDrawContext& context) override;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    SliceBorder border_{};
    float borderScale_ = 1;
    float fill_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
