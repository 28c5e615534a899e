#pragma once
// Image: a picture in memory (an SDL surface in 32-bit ARGB) and the GPU texture made from it.
//
// The surface is the truth; the texture is created lazily for the display that draws it and made
// again after the display changes (a new Display, or the surface was modified and MarkDirty called).
// Pictures load from PNG files under the resource root and are cached per resource path, so every
// sprite cut from "Images/Tiles/walls" shares one surface and one texture. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

// One pixel, 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

class Image {
public:
    // The picture at resource path `path` (".png" added: "Images/Icon/coin" reads
    // <root>/Images/Icon/coin.png), cached per path. nullptr, with an error logged, when the file is
    // missing or is not a picture.
    static std::shared_ptr<Image> Load(std::string_view path);
    // Takes ownership of `surface` (converted to ARGB8888 when it is in another format).
    // Throws std::invalid_argument for nullptr.
    static std::shared_ptr<Image> FromSurface(SDL_Surface* surface, std::string name = {});
    // A width x height picture filled with one colour.
    static std::shared_ptr<Image> Create(int width, int height, Color32 fill, std::string name = {});
    // Forgets the cached pictures (sprites holding one keep it alive).
    static void ClearCache();

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const;
    int Height() const;
    const std::string& Name() const { return name_; }
    SDL_Surface* Surface() const { return surface_; }

    Color32 PixelAt(int x, int y) const;  // x, y from the top-left; out of range: transparent black
    void SetPixel(int x, int y, Color32 c);
    // Call after writing to the surface directly, so the texture is made again before the next draw.
    void MarkDirty() {
        dirty_ = true;
        opaqueParts_.clear();
    }

    // The texture for `renderer` of the display with serial `displaySerial` (see Display::Serial),
    // created on first use; nullptr when SDL cannot make it (logged once).
    SDL_Texture* TextureFor(SDL_Renderer* renderer, std::uint64_t displaySerial);
    // The id of the texture TextureFor made last: a new one for every texture made (of any picture), so
    // an id names one texture's contents. 0 before the first.
    std::uint64_t TextureId() const { return textureId_; }
    // True when no pixel of the part `x, y, width, height` (from the top-left, clamped to the picture)
    // is transparent in the slightest. Remembered per part until the picture changes.
    bool IsOpaque(int x, int y, int width, int height) const;

private:
    Image(SDL_Surface* surface, std::string name);
    void ReleaseTexture();

    SDL_Surface* surface_;
    std::string name_;
    SDL_Texture* texture_ = nullptr;
    std::uint64_t textureSerial_ = 0;
    std::uint64_t textureId_ = 0;
    struct OpaquePart {
        int x, y, width, height;
        bool opaque;
    };
    mutable std::vector<OpaquePart> opaqueParts_;
    bool dirty_ = false;
    bool textureFailed_ = false;
};

}  // namespace Engine
