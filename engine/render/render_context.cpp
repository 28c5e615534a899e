#include "engine/render/render_context.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/camera.h"

namespace Engine {

Color32 ToColor32(Color c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

RenderContext::RenderContext(SDL_Renderer* renderer, std::uint64_t displaySerial, PixelSize output,
                             const Camera* camera)
    : renderer_(renderer), serial_(displaySerial), output_(output), camera_(camera) {
    if (camera_ != nullptr) {
        ppu_ = camera_->PixelsPerUnit(output_);
        Vec3 c = camera_->GetTransform().Position();
        float hw = output_.width / (2.0f * ppu_);
        float hh = output_.height / (2.0f * ppu_);
        float margin = 1.0f;
        visible_ = {c.x - hw - margin, c.y - hh - margin, 2 * (hw + margin), 2 * (hh + margin)};
    } else {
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
    SDL_FPoint center{pivot.x * sizePx.x, (1.0f - pivot.y) * sizePx.y};
    SDL_FRect dst{pivotPx.x - center.x, pivotPx.y - center.y, sizePx.x, sizePx.y};
    Rect r = sprite.PixelRect();
    SDL_Rect src{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    Color32 c = ToColor32(tint);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
    double angle = -static_cast<double>(angleDegrees);
    if (angle == 0.0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::DrawSpriteInWorld(const Sprite& sprite, Vec3 position, Vec2 worldSize, float rotationZ,
                                      bool flipX, bool flipY, Color tint) const {
    DrawSprite(sprite, WorldToScreen(position), worldSize * ppu_, rotationZ, flipX, flipY, tint);
}

void RenderContext::FillRect(Rect outputPixels, Color color) const {
    Color32 c = ToColor32(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{outputPixels.x, outputPixels.y, outputPixels.width, outputPixels.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void RenderContext::DrawTriangles(const Sprite* texture, std::span<const RenderVertex> vertices,
                                  std::span<const int> indices) const {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* tex = nullptr;
    Rect r{0, 0, 1, 1};
    float w = 1, h = 1;
    if (texture != nullptr && texture->IsValid()) {
        tex = TextureOf(*texture->GetImage());
        r = texture->PixelRect();
        w = static_cast<float>(texture->GetImage()->Width());
        h = static_cast<float>(texture->GetImage()->Height());
        if (tex != nullptr) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
    }
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const RenderVertex& in : vertices) {
        Color32 c = ToColor32(in.color);
        // Texture coordinates address the sprite's rectangle within its picture.
        SDL_FPoint uv{(r.x + in.uv.x * r.width) / w, (r.y + in.uv.y * r.height) / h};
        v.push_back(SDL_Vertex{SDL_FPoint{in.position.x, in.position.y}, SDL_Color{c.r, c.g, c.b, c.a}, uv});
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size() - indices.size() % 3));
}

}  // namespace Engine
