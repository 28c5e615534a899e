#pragma once
// Sprite: a rectangle of an Image with its pixels-per-unit and pivot; a cheap value to copy.
//
// A sprite's size in world units is its pixel size divided by its pixels per unit. The pivot is the
// point of the rectangle that sits on the drawing transform's position, in fractions of the size
// measured from the bottom-left corner ((0.5, 0.5) is the centre, the default).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace Engine {

enum class SolidShape { Rect, Circle };

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite() = default;  // no picture: draws nothing
    // The whole picture at resource path `path` ("Images/Icon/coin" -> assets/Images/Icon/coin.png).
    // Missing or unreadable: an empty sprite (and the error logged by Image::Load).
    static Sprite Load(std::string_view path, float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A rectangle of `image` in pixels from its top-left corner (clipped to the picture).
    static Sprite FromImage(std::shared_ptr<Image> image, Rect pixels, float pixelsPerUnit = kDefaultPixelsPerUnit,
                            Vec2 pivot = {0.5f, 0.5f}, std::string name = {});
    static Sprite FromImage(std::shared_ptr<Image> image, float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A white square or disc one world unit across, for placeholders and tests; tint it with the
    // renderer's colour.
    static Sprite Solid(SolidShape shape);

    bool IsValid() const { return image_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    const std::shared_ptr<Image>& GetImage() const { return image_; }
    Rect PixelRect() const { return rect_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 Pivot() const { return pivot_; }
    // Pixel size / pixels per unit.
    Vec2 WorldSize() const;
    const std::string& Name() const;

    // Same picture, rectangle, scale and pivot.
    bool operator==(const Sprite& o) const {
        return image_ == o.image_ && rect_ == o.rect_ && pixelsPerUnit_ == o.pixelsPerUnit_ && pivot_ == o.pivot_;
    }

private:
    std::shared_ptr<Image> image_;
    Rect rect_{};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Vec2 pivot_{0.5f, 0.5f};
    // Shared by the copies: a level copies its templates' sprites by the thousand.
    std::shared_ptr<const std::string> name_;
};

// Named regions of one sheet picture.
class SpriteSheet {
public:
    SpriteSheet() = default;
    explicit SpriteSheet(std::shared_ptr<Image> image, float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    // The sheet at resource path `path`; a sheet without a picture (its Get answers empty sprites) when
    // it is missing.
    static SpriteSheet Load(std::string_view path, float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);

    bool IsValid() const { return image_ != nullptr; }
    const std::shared_ptr<Image>& GetImage() const { return image_; }

    // Names a rectangle (pixels from the top-left corner); a second Add of a name replaces it.
    void Add(std::string name, Rect pixels, Vec2 pivot = {0.5f, 0.5f});
    // Cuts the sheet into cells of cellWidth x cellHeight pixels, row by row from the top-left,
    // named "<prefix>_0", "<prefix>_1", ...; answers the number of cells.
    int AddGrid(std::string_view prefix, int cellWidth, int cellHeight);
    bool Has(std::string_view name) const;
    // The named region; an empty sprite (logged) for an unknown name.
    Sprite Get(std::string_view name) const;

private:
    std::shared_ptr<Image> image_;
    float pixelsPerUnit_ = Sprite::kDefaultPixelsPerUnit;
    std::map<std::string, Sprite, std::less<>> regions_;
};

}  // namespace Engine
