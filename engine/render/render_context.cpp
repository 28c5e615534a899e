/*
 * Turns drawing requests in world units or output pixels into entries of the frame's draw list.
 * World sprites are converted with the camera's mapping and then take the same path as screen
 * sprites; sprite triangles are likewise remapped and handed to the image version. Along the way,
 * requests that would show nothing are dropped, the image's texture is fetched for this renderer
 * and display serial, and colours become 8-bit channels. The drawing methods are const because
 * they change the referenced list, not the context.
 */
#include "engine/render/render_context.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Engine {

// Clamping comes before the narrowing cast, so an out-of-range channel saturates instead of
// wrapping: 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
Color32 ToColor32(Color c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

namespace {

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Whether `texture` shows only opaque pixels when drawn from the part `src` of `image`. A texture that
// filters linearly samples a pixel beyond the part when stretched, so that ring must be opaque too.
bool OpaquePart(const Image& image, SDL_Texture* texture, SDL_Rect src) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    // A scale mode that cannot be read is treated like a filtering one, which asks for the larger
    // opaque area. A 16 by 16 part at (32, 0) is then checked as 18 by 18 from (31, -1).
    if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeNearest)
        return image.IsOpaque(src.x - 1, src.y - 1, src.w + 2, src.h + 2);
    return image.IsOpaque(src.x, src.y, src.w, src.h);
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, DrawList& list, std::uint64_t displaySerial, PixelSize output,
                             const Camera* camera)
    : renderer_(renderer), list_(list), serial_(displaySerial), output_(output), camera_(camera) {
    if (camera_ != nullptr) {
        ppu_ = camera_->PixelsPerUnit(output_);
        Vec3 c = camera_->GetTransform().Position();
        float hw = output_.width / (2.0f * ppu_);
        float hh = output_.height / (2.0f * ppu_);
        float margin = 1.0f;
        // Half the output in world units plus the margin on each side: 800 pixels at 100 per unit
        // give hw 4, so the rectangle starts 5 units left of the camera and is 10 wide.
        visible_ = {c.x - hw - margin, c.y - hh - margin, 2 * (hw + margin), 2 * (hh + margin)};
    } else {
        // Without a camera, positions are already output pixels, so the output itself is the
        // visible area and no margin is added.
        visible_ = {0, 0, static_cast<float>(output_.width), static_cast<float>(output_.height)};
    }
}

Vec2 RenderContext::WorldToScreen(Vec3 world) const {
    if (camera_ == nullptr) return world.XY();
    return camera_->WorldToScreen(world, output_);
}

SDL_Texture* RenderContext::TextureOf(Image& image) const { return image.TextureFor(renderer_, serial_); }

void RenderContext::DrawSprite(const Sprite& sprite, Vec2 pivotPx, Vec2 sizePx, float angleDegrees, bool flipX,
                               bool flipY, Color tint) const {
    if (!sprite.IsValid() || tint.a <= 0.0f) return;
    // A negative size becomes a positive one with the flip toggled, so a negative width together
    // with flipX cancels out. This must precede the size check below, which would otherwise reject
    // mirrored sprites.
    if (sizePx.x < 0) {
        sizePx.x = -sizePx.x;
        flipX = !flipX;
    }
    if (sizePx.y < 0) {
        sizePx.y = -sizePx.y;
        flipY = !flipY;
    }
    if (sizePx.x < 1e-3f || sizePx.y < 1e-3f) return;
    SDL_Texture* tex = TextureOf(*sprite.GetImage());
    if (tex == nullptr) return;

    // A mirrored sprite mirrors about its pivot, so the pivot moves to the other side of the rectangle.
    Vec2 pivot = sprite.Pivot();
    if (flipX) pivot.x = 1.0f - pivot.x;
    if (flipY) pivot.y = 1.0f - pivot.y;
    // The pivot is a fraction measured from the bottom left, while the rectangle's y runs down,
    // hence 1 - y. For a 100 by 50 sprite with pivot (0.25, 0) and flipX, the pivot becomes (0.75,
    // 0) and center (75, 50).
    SDL_FPoint center{pivot.x * sizePx.x, (1.0f - pivot.y) * sizePx.y};
    SDL_FRect dst{pivotPx.x - center.x, pivotPx.y - center.y, sizePx.x, sizePx.y};
    Rect r = sprite.PixelRect();
    SDL_Rect src{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    SDL_Color c = ToSdl(ToColor32(tint));
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
    double angle = -static_cast<double>(angleDegrees);
    Image& image = *sprite.GetImage();
    // Unturned, unmirrored sprites take the plain copy, which also tells the list whether the part
    // is opaque. An angle of 0 negates to -0.0, which still compares equal to 0.0.
    if (angle == 0.0 && flip == SDL_FLIP_NONE)
        list_.Copy(tex, image.TextureId(), OpaquePart(image, tex, src), src, dst, c);
    else
        list_.CopyEx(tex, image.TextureId(), src, dst, c, angle, center, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::DrawImage(Image& image, Rect source, Rect outputPixels, Color tint) const {
    // Unlike DrawSprite(), a negative size does not mirror here; it draws nothing.
    if (tint.a <= 0 || outputPixels.width <= 0 || outputPixels.height <= 0) return;
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_Texture* tex = TextureOf(image);
    if (tex == nullptr) return;
    SDL_FRect dst{outputPixels.x, outputPixels.y, outputPixels.width, outputPixels.height};
    list_.Copy(tex, image.TextureId(), OpaquePart(image, tex, src), src, dst, ToSdl(ToColor32(tint)));
}

void RenderContext::SetClip(const SDL_Rect* clip) const { list_.SetClip(clip); }

void RenderContext::DrawSpriteInWorld(const Sprite& sprite, Vec3 position, Vec2 worldSize, float rotationZ,
                                      bool flipX, bool flipY, Color tint) const {
    // The scaling keeps the sign of worldSize, which DrawSprite() turns into a mirror.
    DrawSprite(sprite, WorldToScreen(position), worldSize * ppu_, rotationZ, flipX, flipY, tint);
}

void RenderContext::FillRect(Rect outputPixels, Color color) const {
    Color32 c = ToColor32(color);
    // Tests the converted alpha, so a colour too faint for one 8-bit step, such as 0.001, is
    // skipped too.
    if (c.a == 0 || outputPixels.width <= 0 || outputPixels.height <= 0) return;
    list_.Fill({outputPixels.x, outputPixels.y, outputPixels.width, outputPixels.height}, ToSdl(c));
}

void RenderContext::DrawTriangles(const Sprite* texture, std::span<const RenderVertex> vertices,
                                  std::span<const int> indices) const {
    if (vertices.empty() || indices.size() < 3) return;
    // An invalid sprite still draws its triangles, in plain vertex colours.
    if (texture == nullptr || !texture->IsValid()) {
        DrawImageTriangles(nullptr, vertices, indices);
        return;
    }
    // Texture coordinates address the sprite's rectangle within its picture.
    Rect r = texture->PixelRect();
    float w = static_cast<float>(texture->GetImage()->Width());
    float h = static_cast<float>(texture->GetImage()->Height());
    std::vector<RenderVertex> mapped(vertices.begin(), vertices.end());
    // With a 16 wide rectangle at x 32 in a picture 64 wide, u 0.5 becomes (32 + 8) / 64 = 0.625.
    // The work is done on a copy because the caller's vertices are read-only.
    for (RenderVertex& v : mapped) v.uv = {(r.x + v.uv.x * r.width) / w, (r.y + v.uv.y * r.height) / h};
    DrawImageTriangles(texture->GetImage().get(), mapped, indices);
}

void RenderContext::DrawImageTriangles(Image* image, std::span<const RenderVertex> vertices,
                                       std::span<const int> indices) const {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* tex = image != nullptr ? TextureOf(*image) : nullptr;
    // A null image means plain colour, but an image whose texture could not be had draws nothing.
    if (image != nullptr && tex == nullptr) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const RenderVertex& in : vertices)
        v.push_back(SDL_Vertex{SDL_FPoint{in.position.x, in.position.y}, ToSdl(ToColor32(in.color)),
                               SDL_FPoint{in.uv.x, in.uv.y}});
    // Leftover indices that do not fill a triple are cut off: 8 indices draw two triangles.
    // Untextured geometry carries the texture id 0.
    list_.Geometry(tex, image != nullptr ? image->TextureId() : 0, v, indices.first(indices.size() - indices.size() % 3));
}

}  // namespace Engine
