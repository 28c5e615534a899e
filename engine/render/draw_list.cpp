#include "engine/render/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(SDL_FRect a, SDL_FRect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Same(a.position, b.position) && Same(a.color, b.color) && Same(a.tex_coord, b.tex_coord);
}

}  // namespace

bool DrawCommand::SameAs(const DrawCommand& o) const {
    return kind == o.kind && opaque == o.opaque && clipped == o.clipped && flip == o.flip && Same(color, o.color) &&
           textureId == o.textureId && Same(source, o.source) && Same(target, o.target) && angle == o.angle &&
           Same(centre, o.centre) && firstVertex == o.firstVertex && vertexCount == o.vertexCount &&
           firstIndex == o.firstIndex && indexCount == o.indexCount;
}

void DrawList::Begin(int width, int height, SDL_Color background) {
    width_ = width;
    height_ = height;
    background_ = background;
    background_.a = 255;
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Fill(SDL_FRect target, SDL_Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.opaque = color.a == 255;
    c.color = color;
    c.target = target;
    commands_.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, std::uint64_t textureId, bool opaque, SDL_Rect source, SDL_FRect target,
                    SDL_Color modulation) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.opaque = opaque && modulation.a == 255;
    c.color = modulation;
    c.texture = texture;
    c.textureId = textureId;
    c.source = source;
    c.target = target;
    commands_.push_back(c);
}

void DrawList::CopyEx(SDL_Texture* texture, std::uint64_t textureId, SDL_Rect source, SDL_FRect target,
                      SDL_Color modulation, double angle, SDL_FPoint centre, SDL_RendererFlip flip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::CopyEx;
    c.color = modulation;
    c.texture = texture;
    c.textureId = textureId;
    c.source = source;
    c.target = target;
    c.angle = angle;
    c.centre = centre;
    c.flip = static_cast<std::uint8_t>(flip);
    commands_.push_back(c);
}

void DrawList::Geometry(SDL_Texture* texture, std::uint64_t textureId, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.texture = texture;
    c.textureId = textureId;
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

void DrawList::SetClip(const SDL_Rect* clip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    c.clipped = clip != nullptr;
    if (clip != nullptr) c.source = *clip;
    commands_.push_back(c);
}

std::size_t DrawList::FirstVisible() const {
    std::size_t first = 0;
    bool clipping = false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (c.kind == DrawCommand::Kind::Clip) {
            clipping = c.clipped;
            continue;
        }
        if (clipping || !c.opaque || (c.kind != DrawCommand::Kind::Fill && c.kind != DrawCommand::Kind::Copy)) continue;
        const SDL_FRect& t = c.target;
        if (t.x <= 0 && t.y <= 0 && t.x + t.w >= static_cast<float>(width_) && t.y + t.h >= static_cast<float>(height_))
            first = i;
    }
    return first;
}

void DrawList::Play(SDL_Renderer* renderer) const {
    SDL_RenderSetClipRect(renderer, nullptr);
    std::size_t first = FirstVisible();
    if (first == 0) {
        SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer);
    } else if (const DrawCommand& cover = commands_[first]; cover.kind == DrawCommand::Kind::Fill) {
        // An opaque fill of the whole output is a clear in its colour, which drivers do much faster.
        SDL_SetRenderDrawColor(renderer, cover.color.r, cover.color.g, cover.color.b, 255);
        SDL_RenderClear(renderer);
        ++first;
    }
    bool clipping = false;
    for (std::size_t i = first; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.target);
                break;
            case DrawCommand::Kind::Copy:
            case DrawCommand::Kind::CopyEx:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                if (c.kind == DrawCommand::Kind::Copy)
                    SDL_RenderCopyF(renderer, c.texture, &c.source, &c.target);
                else
                    SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.target, c.angle, &c.centre,
                                      static_cast<SDL_RendererFlip>(c.flip));
                break;
            case DrawCommand::Kind::Geometry:
                if (c.texture != nullptr) {
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                }
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                                   indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
                break;
            case DrawCommand::Kind::Clip:
                SDL_RenderSetClipRect(renderer, c.clipped ? &c.source : nullptr);
                clipping = c.clipped;
                break;
        }
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

bool DrawList::operator==(const DrawList& o) const {
    return width_ == o.width_ && height_ == o.height_ && Same(background_, o.background_) &&
           std::equal(commands_.begin(), commands_.end(), o.commands_.begin(), o.commands_.end(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.SameAs(b); }) &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(),
                      [](const SDL_Vertex& a, const SDL_Vertex& b) { return Same(a, b); }) &&
           indices_ == o.indices_;
}

}  // namespace Engine
