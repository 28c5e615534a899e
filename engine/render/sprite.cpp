/*
 * Builds sprites as clipped rectangles over shared pictures, and sheets as maps from names to such
 * sprites. The longer FromImage does the real work: it clips the rectangle, replaces an unusable
 * scale and settles the name, and Load, Solid and the sheet's Add all end up in it. Copies share
 * both picture and name. A missing picture passes through as an empty sprite instead of an
 * exception, so callers test IsValid.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace Engine {
namespace {

// A sprite's name, shared with its picture when it is the picture's own (a loaded sprite's path), so
// that neither loading nor copying a sprite copies it.
std::shared_ptr<const std::string> NameFor(const std::shared_ptr<Image>& image, std::string name) {
    // This shared pointer points at the image's own string but holds a reference to the whole
    // image, so the name stays valid as long as a sprite uses it. The image is dereferenced here,
    // so callers check it for null first.
    if (name.empty() || name == image->Name()) return std::shared_ptr<const std::string>(image, &image->Name());
    return std::make_shared<const std::string>(std::move(name));
}

}  // namespace

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return name_ ? *name_ : kNone;
}

Sprite Sprite::Load(std::string_view path, float pixelsPerUnit) {
    auto image = Image::Load(path);
    if (!image) return {};
    Sprite s = FromImage(image, pixelsPerUnit);
    // Keeps the path as the sprite's name even where the image carries a different one.
    s.name_ = NameFor(s.image_, std::string(path));
    return s;
}

Sprite Sprite::FromImage(std::shared_ptr<Image> image, Rect pixels, float pixelsPerUnit, Vec2 pivot,
                         std::string name) {
    Sprite s;
    if (!image) return s;
    float x0 = std::clamp(pixels.x, 0.0f, static_cast<float>(image->Width()));
    float y0 = std::clamp(pixels.y, 0.0f, static_cast<float>(image->Height()));
    // The far edge is clamped upwards from the near one, so a size never goes negative. On a
    // 64-pixel-wide picture, x = 50 with width 30 becomes 50 to 64, width 14; x = 80 becomes an
    // empty rectangle at 64.
    float x1 = std::clamp(pixels.XMax(), x0, static_cast<float>(image->Width()));
    float y1 = std::clamp(pixels.YMax(), y0, static_cast<float>(image->Height()));
    s.rect_ = {x0, y0, x1 - x0, y1 - y0};
    s.pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    s.pivot_ = pivot;
    // Must come before the move below, because NameFor still reads the image.
    s.name_ = NameFor(image, std::move(name));
    s.image_ = std::move(image);
    return s;
}

Sprite Sprite::FromImage(std::shared_ptr<Image> image, float pixelsPerUnit) {
    if (!image) return {};
    Rect all{0, 0, static_cast<float>(image->Width()), static_cast<float>(image->Height())};
    return FromImage(std::move(image), all, pixelsPerUnit);
}

Sprite Sprite::Solid(SolidShape shape) {
    // Built once per shape; drawing scales them to any size.
    if (shape == SolidShape::Rect) {
        // Four pixels at four pixels per unit make the square one world unit across.
        static const Sprite rect = FromImage(Image::Create(4, 4, {255, 255, 255, 255}, "solid_rect"), 4.0f);
        return rect;
    }
    static const Sprite circle = [] {
        constexpr int n = 64;
        auto image = Image::Create(n, n, {255, 255, 255, 0}, "solid_circle");
        const float r = n / 2.0f;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
                // One pixel of soft edge.
                float a = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                // With r = 32, a pixel centre 31.5 from the middle is opaque, one at 32 gets alpha
                // 0.5, stored as 128, and one at 32.5 is clear.
                image->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255))});
            }
        }
        return FromImage(image, static_cast<float>(n));
    }();
    return circle;
}

Vec2 Sprite::WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

SpriteSheet::SpriteSheet(std::shared_ptr<Image> image, float pixelsPerUnit)
    : image_(std::move(image)), pixelsPerUnit_(pixelsPerUnit) {}

SpriteSheet SpriteSheet::Load(std::string_view path, float pixelsPerUnit) {
    return SpriteSheet(Image::Load(path), pixelsPerUnit);
}

void SpriteSheet::Add(std::string name, Rect pixels, Vec2 pivot) {
    // The name is copied here because the next step moves it into the map as the key.
    Sprite s = Sprite::FromImage(image_, pixels, pixelsPerUnit_, pivot, name);
    regions_.insert_or_assign(std::move(name), std::move(s));
}

int SpriteSheet::AddGrid(std::string_view prefix, int cellWidth, int cellHeight) {
    if (!image_ || cellWidth <= 0 || cellHeight <= 0) return 0;
    // Whole division leaves out partial cells: a picture 100 pixels wide cut into 32-pixel cells
    // has 3 columns, and the last 4 pixels are unused.
    int columns = image_->Width() / cellWidth;
    int rows = image_->Height() / cellHeight;
    int index = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c, ++index)
            Add(std::string(prefix) + "_" + std::to_string(index),
                Rect(static_cast<float>(c * cellWidth), static_cast<float>(r * cellHeight),
                     static_cast<float>(cellWidth), static_cast<float>(cellHeight)));
    return index;
}

bool SpriteSheet::Has(std::string_view name) const { return regions_.find(name) != regions_.end(); }

Sprite SpriteSheet::Get(std::string_view name) const {
    if (auto it = regions_.find(name); it != regions_.end()) return it->second;
    std::string sheet = !image_ ? "(no picture)" : image_->Name().empty() ? "(unnamed)" : image_->Name();
    Log::Error("Sprite sheet " + sheet + " has no region " + std::string(name));
    return {};
}

}  // namespace Engine
