#pragma once
// DrawList: the drawing of one frame as a list of commands, recorded by the renderers (through
// RenderContext) and then played onto the SDL renderer in one go.
//
// Seeing the whole frame before drawing any of it lets the display
// - leave a frame that equals the one on the screen undrawn and unpresented (Display::RenderFrame),
// - skip what an opaque picture covering the whole output hides (a full-screen background),
// - draw opaque pictures and fills without blending: the same pixels, and much less work for a
//   driver that blends in software.
// - draw again only the parts of the output where a frame differs from the one before it
//   (frame_damage.h, PlayRegions).
// Pictures are named by their texture's id (Image::TextureId), not by the SDL pointer, so two lists
// compare equal only when they draw the same textures' contents with the same parameters.
#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { Fill, Copy, CopyEx, Geometry, Clip };
    Kind kind = Kind::Fill;
    // Fill and Copy: every pixel drawn is fully opaque, so blending would not change it.
    bool opaque = false;
    // Clip: a clip rectangle (false: no clipping).
    bool clipped = false;
    std::uint8_t flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // the fill's colour, or the texture's colour and alpha modulation
    std::uint64_t textureId = 0;          // 0: none
    SDL_Texture* texture = nullptr;       // not compared: the id says what it holds
    SDL_Rect source{};                    // Copy, CopyEx; Clip: the rectangle
    SDL_FRect target{};                   // Fill, Copy, CopyEx
    double angle = 0;                     // CopyEx, as SDL takes it
    SDL_FPoint centre{};                  // CopyEx
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // Geometry

    // The same drawing (the texture pointer aside).
    bool SameAs(const DrawCommand& other) const;
};

class DrawList {
public:
    // Starts a frame of `width` x `height` output pixels cleared to `background` (opaque).
    void Begin(int width, int height, SDL_Color background);

    void Fill(SDL_FRect target, SDL_Color color);
    // `opaque`: the source rectangle of the texture has no transparent pixel.
    void Copy(SDL_Texture* texture, std::uint64_t textureId, bool opaque, SDL_Rect source, SDL_FRect target,
              SDL_Color modulation);
    void CopyEx(SDL_Texture* texture, std::uint64_t textureId, SDL_Rect source, SDL_FRect target,
                SDL_Color modulation, double angle, SDL_FPoint centre, SDL_RendererFlip flip);
    // Triangles by index triples into `vertices`; `texture` may be nullptr (plain colours).
    void Geometry(SDL_Texture* texture, std::uint64_t textureId, std::span<const SDL_Vertex> vertices,
                  std::span<const int> indices);
    // Clips what follows to `clip` (output pixels), or stops clipping (nullptr).
    void SetClip(const SDL_Rect* clip);

    // Clears the output and draws the list onto `renderer`, leaving no clip rectangle behind.
    void Play(SDL_Renderer* renderer) const;
    // The same, but only inside `regions` (output pixels): each region's pixels come out as Play draws
    // them (the renderer must clip exactly, as GL's scissor does) and the pixels outside are left alone.
    void PlayRegions(SDL_Renderer* renderer, std::span<const SDL_Rect> regions) const;
    // The index of the first command Play draws: the last opaque picture or fill that covers the
    // whole unclipped output hides everything before it (and the clear). 0 when there is none.
    std::size_t FirstVisible() const;

    // The output pixels command `index` may touch, its clip aside (a pixel wider than its shape, so
    // filtering and rounding stay inside); empty for a clip command.
    SDL_Rect Bounds(std::size_t index) const;
    // Command `index` of this list draws as command `otherIndex` of `other` does (triangles compared by
    // their corners, wherever they are kept in the lists).
    bool SameDrawing(std::size_t index, const DrawList& other, std::size_t otherIndex) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    SDL_Color Background() const { return background_; }
    bool operator==(const DrawList& other) const;

private:
    void PlayCommand(SDL_Renderer* renderer, const DrawCommand& c) const;

    int width_ = 0, height_ = 0;
    SDL_Color background_{0, 0, 0, 255};
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
