#pragma once
// TileLayerRenderer: draws a grid of tiles cut from one tile set picture, with a tint for the layer.
//
// The tile set picture is cut into tiles of tileWidth x tileHeight pixels, numbered row by row from the
// top-left corner (id 0 is the first tile). Cell (x, y) of the layer has its centre at local point
// (x * cellSize, y * cellSize) of the object's transform (x to the right, y up), is drawn cellSize
// world units across, and turns and scales with the transform. Each cell names a tile id and may be
// turned (degrees counter-clockwise, applied after the flips) and mirrored.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class TileLayerRenderer : public Cloneable<TileLayerRenderer, Renderer> {
public:
    struct Cell {
        int tileId = 0;
        float rotation = 0;  // degrees counter-clockwise
        bool flipX = false;
        bool flipY = false;
        constexpr bool operator==(const Cell&) const = default;
    };

    // The picture (a whole image or a region of one) and the size of one tile in its pixels.
    void SetTileSet(Sprite picture, int tileWidth, int tileHeight);
    const Sprite& TileSet() const { return tileSet_; }
    int TileColumns() const;
    int TileRows() const;
    // The tile set region of a tile id (empty for an id outside the picture).
    Sprite TileSprite(int tileId) const;

    float CellSize() const { return cellSize_; }
    void SetCellSize(float worldUnits) { cellSize_ = worldUnits; }

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    void SetCell(int x, int y, Cell cell) { cells_[{x, y}] = cell; }
    void ClearCell(int x, int y) { cells_.erase({x, y}); }
    void ClearCells() { cells_.clear(); }
    std::optional<Cell> GetCell(int x, int y) const;
    std::size_t CellCount() const { return cells_.size(); }

    void Render(const RenderContext& context) override;

private:
    Sprite tileSet_;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    float cellSize_ = 1.0f;
    Color tint_ = Color::White();
    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<Sprite> tiles_;  // the cut tile set, by id
};

}  // namespace Engine
