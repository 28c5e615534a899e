/*
 * Holds pictures as surfaces, caches the loaded ones by path, reads and writes their pixels, and
 * makes their textures on demand. New pictures pass through FromSurface, which settles the pixel
 * format, so the pixel methods can treat each pixel as one 32-bit word. A pixel change marks the
 * picture dirty, and the next TextureFor call replaces the texture and gives it a new id.
 */
#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/resources.h"
#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/render/sdl_libraries.h"

namespace Engine {
namespace {

// std::less<> lets Load look up a string_view without building a std::string first.
std::map<std::string, std::shared_ptr<Image>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Image>, std::less<>> cache;
    return cache;
}

// Consumes its argument: the surface is either returned as it is or freed, even when the
// conversion fails. Callers may use only the result afterwards.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) throw std::runtime_error(std::string("Cannot convert a picture: ") + SDL_GetError());
    return converted;
}

}  // namespace

Image::Image(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
}

Image::~Image() {
    ReleaseTexture();
    SDL_FreeSurface(surface_);
}

// The key is the path as the caller spelled it, so two spellings of one file load twice. Failures
// are not cached: a missing picture is looked up and logged again on each call.
std::shared_ptr<Image> Image::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resources::Resolve(path, {".png"});
    if (!file) {
        Log::Error("Picture not found: " + std::string(path));
        return nullptr;
    }
    SdlLibraries::EnsureImage();
    SDL_Surface* surface = IMG_Load(file->string().c_str());
    if (surface == nullptr) {
        Log::Error("Cannot read picture " + std::string(path) + ": " + IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Image> image = FromSurface(surface, std::string(path));
    cache.emplace(std::string(path), image);
    return image;
}

std::shared_ptr<Image> Image::FromSurface(SDL_Surface* surface, std::string name) {
    if (surface == nullptr) throw std::invalid_argument("Image::FromSurface: no surface");
    // The constructor is private, which rules out make_shared. If ToArgb throws, it has already
    // freed the surface, so the caller must not free it again.
    return std::shared_ptr<Image>(new Image(ToArgb(surface), std::move(name)));
}

std::shared_ptr<Image> Image::Create(int width, int height, Color32 fill, std::string name) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Image::Create: the size must be positive");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) throw std::runtime_error(std::string("Cannot create a picture: ") + SDL_GetError());
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return FromSurface(s, std::move(name));
}

void Image::ClearCache() { Cache().clear(); }

int Image::Width() const { return surface_->w; }
int Image::Height() const { return surface_->h; }

Color32 Image::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // The pitch is in bytes and may exceed width * 4, so the row is found in bytes before indexing
    // by pixel. With a pitch of 16, x = 1 and y = 2 read at byte 2 * 16 + 4 = 36.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    Color32 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Writes outside the picture are ignored and do not mark it dirty. Many writes between two draws
// cost a single texture rebuild.
void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    auto* row = static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    reinterpret_cast<std::uint32_t*>(row)[x] = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
    MarkDirty();
}

bool Image::IsOpaque(int x, int y, int width, int height) const {
    // For a picture 32 wide, x = -4 and width = 10 clamp to columns 0 up to, not including, 6. A
    // part with nothing left inside the picture counts as not opaque.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(surface_->w, x + width), y1 = std::min(surface_->h, y + height);
    if (x1 <= x0 || y1 <= y0) return false;
    // Results are matched on the clamped part, so requests that differ only outside the picture
    // share one entry.
    for (const OpaquePart& p : opaqueParts_)
        if (p.x == x0 && p.y == y0 && p.width == x1 - x0 && p.height == y1 - y0) return p.opaque;
    // Pictures are ARGB8888 (see FromSurface): alpha is the top byte.
    bool opaque = true;
    // Some surfaces, such as RLE-encoded ones, have valid pixels only while locked. The loops
    // leave by break rather than return so that the unlock below is reached.
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    for (int row = y0; row < y1 && opaque; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                                    static_cast<std::ptrdiff_t>(row) * surface_->pitch);
        for (int col = x0; col < x1; ++col)
            if ((pixels[col] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    // A part that changes every frame (a progress bar's fill) must not grow the list without end.
    if (opaqueParts_.size() >= 16) opaqueParts_.clear();
    opaqueParts_.push_back({x0, y0, x1 - x0, y1 - y0, opaque});
    return opaque;
}

void Image::ReleaseTexture() {
    // A texture belongs to its renderer: it is only ours to free while that display is still open
    // (closing a display frees all of its textures).
    if (texture_ != nullptr && Display::IsLive(textureSerial_)) Display::Current()->ReleaseTexture(texture_);
    texture_ = nullptr;
    textureSerial_ = 0;
}

// A texture is reused while the display serial matches and the picture is clean. Otherwise the old
// one is released and a new one made from the whole surface.
SDL_Texture* Image::TextureFor(SDL_Renderer* renderer, std::uint64_t displaySerial) {
    if (texture_ != nullptr && textureSerial_ == displaySerial && !dirty_) return texture_;
    if (dirty_ || textureSerial_ != displaySerial) {
        ReleaseTexture();
        textureFailed_ = false;
    }
    // Cleared before the attempt, so a failure is not retried until the picture is marked dirty
    // again or the display changes.
    dirty_ = false;
    if (textureFailed_) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (texture_ == nullptr) {
        textureFailed_ = true;
        // ReleaseTexture has reset the serial to 0. Without recording it here, the next call would
        // see another display, clear textureFailed_, and try and log again on every draw.
        textureSerial_ = displaySerial;
        Log::Error("Cannot make a texture of picture " + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureSerial_ = displaySerial;
    // One counter serves all pictures. It is incremented before use, so the first id is 1 and 0
    // stays free to mean no texture yet.
    static std::uint64_t lastTextureId = 0;
    textureId_ = ++lastTextureId;
    return texture_;
}

}  // namespace Engine
