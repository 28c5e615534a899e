#pragma once
// RenderContext: what a Renderer draws with during one frame: the frame's draw list, the output size,
// the camera, and drawing helpers in output pixels (y down) or in world units. What is drawn is
// recorded in the list (draw_list.h) and reaches the output when the display plays it.
#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/display.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

class Camera;
class DrawList;

// A corner of a triangle for DrawTriangles: output pixels, colour, texture coordinates (0..1).
struct RenderVertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv{};
};

class RenderContext {
public:
    // Textures are made for `renderer`; drawing is recorded in `list`.
    RenderContext(SDL_Renderer* renderer, DrawList& list, std::uint64_t displaySerial, PixelSize output,
                  const Camera* camera);

    SDL_Renderer* Sdl() const { return renderer_; }
    DrawList& List() const { return list_; }
    std::uint64_t DisplaySerial() const { return serial_; }
    PixelSize OutputSize() const { return output_; }
    // The camera of world-space drawing (nullptr: no camera, world renderers are not drawn).
    const Camera* GetCamera() const { return camera_; }

    // World point -> output pixel, and output pixels per world unit (1 without a camera).
    Vec2 WorldToScreen(Vec3 world) const;
    float PixelsPerUnit() const { return ppu_; }
    // The visible world rectangle, a little enlarged, for skipping what cannot be seen.
    Rect VisibleWorld() const { return visible_; }

    SDL_Texture* TextureOf(Image& image) const;

    // Draws `sprite` sized sizePx with its pivot on pivotPx, turned angleDegrees counter-clockwise
    // (as seen on the screen) about the pivot, mirrored inside its rectangle by the flips, tinted.
    void DrawSprite(const Sprite& sprite, Vec2 pivotPx, Vec2 sizePx, float angleDegrees, bool flipX, bool flipY,
                    Color tint) const;
    // The same in world units: the pivot at `position`, `worldSize` units, turned by the world's z
    // rotation. A negative size component mirrors along that axis.
    void DrawSpriteInWorld(const Sprite& sprite, Vec3 position, Vec2 worldSize, float rotationZ, bool flipX,
                           bool flipY, Color tint) const;
    void FillRect(Rect outputPixels, Color color) const;
    // The part `source` (pixels from the picture's top-left) of `image` stretched over `outputPixels`, tinted.
    void DrawImage(Image& image, Rect source, Rect outputPixels, Color tint) const;
    // Clips what is drawn after it to `clip` (output pixels), or stops clipping (nullptr).
    void SetClip(const SDL_Rect* clip) const;
    // Triangles given by index triples into `vertices`, coloured per corner, textured with `texture`
    // (nullptr: plain colour).
    void DrawTriangles(const Sprite* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices) const;
    // The same with texture coordinates that address the whole picture `image` (nullptr: plain colour).
    void DrawImageTriangles(Image* image, std::span<const RenderVertex> vertices, std::span<const int> indices) const;

private:
    SDL_Renderer* renderer_;
    DrawList& list_;
    std::uint64_t serial_;
    PixelSize output_;
    const Camera* camera_;
    float ppu_ = 1.0f;
    Rect visible_{};
};

// Channels 0..1 -> 0..255 (clamped, rounded).
Color32 ToColor32(Color c);
Color ToColor(Color32 c);

}  // namespace Engine
