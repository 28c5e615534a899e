/*
 * Holds a frame as a flat list of commands plus shared vertex and index arrays, so it can be
 * compared with another frame before anything is sent to SDL. Begin empties the list, the
 * recording methods append in painting order, and Play or PlayRegions replays it without changing
 * it. Geometry commands refer to the arrays by offset and count. Both ways of playing share
 * FirstVisible and PlayCommand, which keeps a partial redraw in step with a whole one.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The comparisons are exact: a shift by a fraction of a pixel counts as a change, and a NaN
// coordinate never equals itself, so a frame holding one is drawn again.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(SDL_Rect a, SDL_Rect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(SDL_FRect a, SDL_FRect b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Same(a.position, b.position) && Same(a.color, b.color) && Same(a.tex_coord, b.tex_coord);
}

}  // namespace

// Textures are compared by id and not by pointer, since a new texture may get the address of a
// destroyed one. Vertex and index offsets are compared but not what they point at; operator== and
// SameDrawing look at the contents.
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
    // Fixed so that backgrounds differing only in alpha, which playback ignores, compare equal.
    background_.a = 255;
    // clear() keeps the capacity, so a list reused for a frame of similar size needs no new
    // memory.
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Fill(SDL_FRect target, SDL_Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    // Only full alpha hides what lies below. The flag lets FirstVisible drop earlier commands and
    // PlayCommand turn blending off.
    c.opaque = color.a == 255;
    c.color = color;
    c.target = target;
    commands_.push_back(c);
}

void DrawList::Copy(SDL_Texture* texture, std::uint64_t textureId, bool opaque, SDL_Rect source, SDL_FRect target,
                    SDL_Color modulation) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    // Both are needed: an opaque picture drawn with modulation alpha 128 still lets the background
    // through.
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
    // Taken before the append, so it is the position of the first new vertex. Indices stay
    // relative to the command's own vertices: a quad added after 100 others gets firstVertex 100
    // and keeps indices 0 to 3, because playback passes a pointer to its first vertex.
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(c);
}

// A clip is a command in the sequence and holds for what is recorded after it, until the next one;
// null ends clipping. The rectangle is kept in source.
void DrawList::SetClip(const SDL_Rect* clip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clip;
    c.clipped = clip != nullptr;
    if (clip != nullptr) c.source = *clip;
    commands_.push_back(c);
}

// Finds the last opaque fill or copy over the whole output, since what comes before it is painted
// over. With a picture, a sprite, a full opaque fill and a text, the answer is 2 and the first two
// are not played. 0 means no cover or a cover at command 0; either way the callers lay the
// background first.
std::size_t DrawList::FirstVisible() const {
    std::size_t first = 0;
    bool clipping = false;
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (c.kind == DrawCommand::Kind::Clip) {
            clipping = c.clipped;
            continue;
        }
        // A cover counts only while no clip is on, so playback that starts at it misses no active
        // clip. Turned copies and geometry are passed over because their target rectangle doesn't
        // tell which pixels they fill.
        if (clipping || !c.opaque || (c.kind != DrawCommand::Kind::Fill && c.kind != DrawCommand::Kind::Copy)) continue;
        const SDL_FRect& t = c.target;
        if (t.x <= 0 && t.y <= 0 && t.x + t.w >= static_cast<float>(width_) && t.y + t.h >= static_cast<float>(height_))
            first = i;
    }
    return first;
}

void DrawList::Play(SDL_Renderer* renderer) const {
    // The clip rectangle stays set in the renderer between calls, and one left over would cut the
    // first commands.
    SDL_RenderSetClipRect(renderer, nullptr);
    std::size_t first = FirstVisible();
    if (first == 0) {
        SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
        SDL_RenderClear(renderer);
    } else if (const DrawCommand& cover = commands_[first]; cover.kind == DrawCommand::Kind::Fill) {
        // An opaque fill of the whole output is a clear in its colour, which drivers do much faster.
        SDL_SetRenderDrawColor(renderer, cover.color.r, cover.color.g, cover.color.b, 255);
        SDL_RenderClear(renderer);
        // The clear has already done the work of this fill.
        ++first;
    }
    bool clipping = false;
    for (std::size_t i = first; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (c.kind == DrawCommand::Kind::Clip) {
            SDL_RenderSetClipRect(renderer, c.clipped ? &c.source : nullptr);
            clipping = c.clipped;
        } else {
            PlayCommand(renderer, c);
        }
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    // PlayCommand changes the blend mode as it goes; this puts back the mode the Display
    // constructor set.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Pixels outside the regions are left alone, so the output must already hold the right picture
// there; RenderFrame makes sure of that through backHoldsShown_. The list is walked once for each
// region.
void DrawList::PlayRegions(SDL_Renderer* renderer, std::span<const SDL_Rect> regions) const {
    const std::size_t first = FirstVisible();
    // Under everything: the background, or the opaque fill that covers the whole output (Play clears
    // the output with either). An opaque picture covering it draws itself.
    const bool coverIsFill = first > 0 && commands_[first].kind == DrawCommand::Kind::Fill;
    const bool fillUnder = first == 0 || coverIsFill;
    const SDL_Color under = coverIsFill ? commands_[first].color : background_;
    for (const SDL_Rect& region : regions) {
        if (region.w <= 0 || region.h <= 0) continue;
        SDL_RenderSetClipRect(renderer, &region);
        if (fillUnder) {
            // A clear would ignore the clip rectangle; an unblended opaque fill writes the same pixels.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, under.r, under.g, under.b, 255);
            const SDL_FRect all{static_cast<float>(region.x), static_cast<float>(region.y),
                                static_cast<float>(region.w), static_cast<float>(region.h)};
            SDL_RenderFillRectF(renderer, &all);
        }
        SDL_Rect clip = region;
        bool visible = true;
        for (std::size_t i = coverIsFill ? first + 1 : first; i < commands_.size(); ++i) {
            const DrawCommand& c = commands_[i];
            if (c.kind == DrawCommand::Kind::Clip) {
                // SDL takes an empty clip rectangle for none, so Play draws under it unclipped.
                clip = region;
                // Narrows the recorded clip to the region: a region spanning x 0 to 100 and a clip
                // spanning 50 to 200 leave 50 to 100. Where they don't meet, commands are skipped
                // until the next Clip command.
                visible = !(c.clipped && c.source.w > 0 && c.source.h > 0) || SDL_IntersectRect(&region, &c.source, &clip);
                if (visible) SDL_RenderSetClipRect(renderer, &clip);
                continue;
            }
            if (!visible) continue;
            // Bounds may be too large but must not be too small: the clip cuts off a needless
            // draw, while a command skipped by mistake would leave a hole in the picture.
            const SDL_Rect bounds = Bounds(i);
            if (SDL_HasIntersection(&bounds, &clip)) PlayCommand(renderer, c);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Sets the colour, modulation and blending for each command, because SDL keeps them in the
// renderer or the texture and an earlier command may have changed them.
void DrawList::PlayCommand(SDL_Renderer* renderer, const DrawCommand& c) const {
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
                // The colours come from the vertices. A tint left on this texture by an earlier
                // copy would otherwise be multiplied in.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            }
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.firstVertex, static_cast<int>(c.vertexCount),
                               indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
            break;
        case DrawCommand::Kind::Clip:
            break;
    }
}

// Gives a whole-pixel box that contains what the command may draw. It leans to the large side, and
// a Clip command, which draws nothing, gets an empty box.
SDL_Rect DrawList::Bounds(std::size_t index) const {
    const DrawCommand& c = commands_[index];
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
        case DrawCommand::Kind::Copy:
            // min and max keep the box upright when the width or height is negative.
            x0 = std::min(c.target.x, c.target.x + c.target.w);
            x1 = std::max(c.target.x, c.target.x + c.target.w);
            y0 = std::min(c.target.y, c.target.y + c.target.h);
            y1 = std::max(c.target.y, c.target.y + c.target.h);
            break;
        case DrawCommand::Kind::CopyEx: {
            // Turned about its centre: within the circle through its farthest corner.
            const float px = c.target.x + c.centre.x, py = c.target.y + c.centre.y;
            // centre is measured from the target's corner. A 40 x 30 target turned about (20, 15)
            // has dx 20, dy 15 and r 25, so a 50 x 50 box holds it at any angle.
            const float dx = std::max(std::abs(c.centre.x), std::abs(c.target.w - c.centre.x));
            const float dy = std::max(std::abs(c.centre.y), std::abs(c.target.h - c.centre.y));
            const float r = std::hypot(dx, dy);
            x0 = px - r;
            x1 = px + r;
            y0 = py - r;
            y1 = py + r;
            break;
        }
        case DrawCommand::Kind::Geometry: {
            // With no vertices the infinities below would never be replaced.
            if (c.vertexCount == 0) return {0, 0, 0, 0};
            x0 = y0 = std::numeric_limits<float>::infinity();
            x1 = y1 = -std::numeric_limits<float>::infinity();
            for (std::uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
                const SDL_FPoint& p = vertices_[v].position;
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            break;
        }
        case DrawCommand::Kind::Clip:
            return {0, 0, 0, 0};
    }
    // Far outside (or not a number): anything the output may show.
    constexpr float kFar = 1e7f;
    auto inRange = [](float v) { return v > -kFar && v < kFar; };
    // Converting such a value to int would be undefined. The answer is the output with one pixel
    // more on each side: 540 x 960 gives {-1, -1, 542, 962}.
    if (!inRange(x0) || !inRange(x1) || !inRange(y0) || !inRange(y1)) return {-1, -1, width_ + 2, height_ + 2};
    // Rounded outward with a spare pixel for rounding at the edges: 10.2 to 20.7 becomes 9 to 22,
    // a width of 13.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

// Tells whether two commands draw the same thing even when their vertices sit at different
// offsets, as happens once earlier geometry has grown or shrunk. Commands of different kinds end
// in SameAs, which compares the kind.
bool DrawList::SameDrawing(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
    const DrawCommand& a = commands_[index];
    const DrawCommand& b = other.commands_[otherIndex];
    if (a.kind != DrawCommand::Kind::Geometry || b.kind != DrawCommand::Kind::Geometry) return a.SameAs(b);
    // Equal counts are needed before the comparisons below, which take their length from a alone
    // and would otherwise read past b's range.
    if (a.textureId != b.textureId || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
    const auto va = vertices_.begin() + a.firstVertex, vb = other.vertices_.begin() + b.firstVertex;
    const auto ia = indices_.begin() + a.firstIndex, ib = other.indices_.begin() + b.firstIndex;
    return std::equal(va, va + a.vertexCount, vb, [](const SDL_Vertex& x, const SDL_Vertex& y) { return Same(x, y); }) &&
           std::equal(ia, ia + a.indexCount, ib);
}

// Order matters: the same commands recorded in another order are unequal. Passing both ends to
// std::equal makes lists of different lengths unequal too. RenderFrame skips a frame on the
// strength of this answer, so a new field that affects drawing has to be compared here or in
// SameAs.
bool DrawList::operator==(const DrawList& o) const {
    return width_ == o.width_ && height_ == o.height_ && Same(background_, o.background_) &&
           std::equal(commands_.begin(), commands_.end(), o.commands_.begin(), o.commands_.end(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.SameAs(b); }) &&
           std::equal(vertices_.begin(), vertices_.end(), o.vertices_.begin(), o.vertices_.end(),
                      [](const SDL_Vertex& a, const SDL_Vertex& b) { return Same(a, b); }) &&
           indices_ == o.indices_;
}

}  // namespace Engine
