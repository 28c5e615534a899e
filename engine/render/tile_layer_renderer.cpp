/*
 * Cuts the tile set into one sprite per tile id up front, then draws the layer by walking a sparse
 * map of cells and looking up each id. The cut list is rebuilt only by SetTileSet, and cells may
 * be set before or after it. Ids are checked while drawing, not while storing, so a cell with an
 * unknown id is kept but not drawn until a tile set contains that id.
 */
#include "engine/render/tile_layer_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/render_context.h"

namespace Engine {

void TileLayerRenderer::SetTileSet(Sprite picture, int tileWidth, int tileHeight) {
    tileSet_ = std::move(picture);
    // Sizes of zero or below become 0, which makes the tile counts 0 and keeps the divisions by
    // tile size from running.
    tileWidth_ = tileWidth > 0 ? tileWidth : 0;
    tileHeight_ = tileHeight > 0 ? tileHeight : 0;
    tiles_.clear();
    int columns = TileColumns();
    int count = columns * TileRows();
    Rect base = tileSet_.PixelRect();
    for (int id = 0; id < count; ++id) {
        // With 4 columns of 16-pixel tiles, id 6 is column 2, row 1, so it starts at (32, 16) from
        // the region's corner.
        Rect r{base.x + static_cast<float>((id % columns) * tileWidth_),
               base.y + static_cast<float>((id / columns) * tileHeight_), static_cast<float>(tileWidth_),
               static_cast<float>(tileHeight_)};
        tiles_.push_back(Sprite::FromImage(tileSet_.GetImage(), r, static_cast<float>(tileWidth_)));
    }
}

int TileLayerRenderer::TileColumns() const {
    return tileWidth_ > 0 && tileSet_.IsValid() ? static_cast<int>(tileSet_.PixelRect().width) / tileWidth_ : 0;
}

int TileLayerRenderer::TileRows() const {
    return tileHeight_ > 0 && tileSet_.IsValid() ? static_cast<int>(tileSet_.PixelRect().height) / tileHeight_ : 0;
}

Sprite TileLayerRenderer::TileSprite(int tileId) const {
    if (tileId < 0 || static_cast<std::size_t>(tileId) >= tiles_.size()) return {};
    return tiles_[static_cast<std::size_t>(tileId)];
}

std::optional<TileLayerRenderer::Cell> TileLayerRenderer::GetCell(int x, int y) const {
    auto it = cells_.find({x, y});
    if (it == cells_.end()) return std::nullopt;
    return it->second;
}

void TileLayerRenderer::Render(const RenderContext& context) {
    if (cells_.empty() || tiles_.empty() || tint_.a <= 0) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 size{cellSize_ * scale.x, cellSize_ * scale.y};
    float rotation = t.RotationZ();
    float reach = std::hypot(size.x, size.y);
    Rect view = context.VisibleWorld();
    const int maxId = static_cast<int>(tiles_.size());
    for (const auto& [xy, cell] : cells_) {
        if (cell.tileId < 0 || cell.tileId >= maxId) continue;
        // Transforming the centre moves the grid position with the object's turn and scale; each
        // tile's own size and rotation are passed separately to the draw call.
        Vec3 centre = t.TransformPoint({static_cast<float>(xy.first) * cellSize_,
                                        static_cast<float>(xy.second) * cellSize_, 0.0f});
        if (!ScreenSpace() && (centre.x + reach < view.x || centre.x - reach > view.XMax() ||
                               centre.y + reach < view.y || centre.y - reach > view.YMax()))
            continue;
        const Sprite& tile = tiles_[static_cast<std::size_t>(cell.tileId)];
        if (ScreenSpace())
            context.DrawSprite(tile, centre.XY(), size, rotation + cell.rotation, cell.flipX, cell.flipY, tint_);
        else
            context.DrawSpriteInWorld(tile, centre, size, rotation + cell.rotation, cell.flipX, cell.flipY, tint_);
    }
}

}  // namespace Engine
