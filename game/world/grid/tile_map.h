#pragma once
// The level grid: a level template's tile layers read as one grid of decoded tiles.
//
// TileMap is the root component of a level template. When its object is created (or at its first use)
// it selects the layers and trims the grid:
//   - layers: with a TileLayerGroup on the object, the group's layers in order, leaving out those whose
//     tile set is "score_tileset"; each remaining layer's tile-id offset comes from its tile set's name
//     ("tileset" 0, "teleport_tileset" 100; any other name throws std::out_of_range naming it, and the
//     template cannot be read). Without a group: the template's single layer (SetTileLayer, else the
//     first TileLayer of the object's subtree), offset 0.
//   - trimming: the grid spans from the least first occupied column (row) of the layers to the greatest
//     last occupied one; an empty layer counts with its whole grid bounds.
// Grid cell (x, y), from 0, is layer cell (x + MinX(), y + MinY()); x grows to the right, y upward, one
// world unit per cell. GetTileData(x, y) answers the cell's non-empty tiles, one per layer in layer
// order, built on the first request for the cell and the same list afterwards; a cell outside the grid
// has none. The lists of all cells are held flat in two arrays sized once (a level has up to 64k cells).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tilemap/tile_layer.h"
#include "game/world/grid/tile_data.h"

namespace Ruskel {

// The grid a parser reads.
class ITileMap {
public:
    virtual ~ITileMap() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // World units per cell.
    virtual float GridSize() const = 0;
    // The non-empty tiles at grid cell (x, y), one per layer in layer order; the list stays valid, and
    // the same, while the map lives.
    virtual std::span<const ITileData* const> GetTileData(int x, int y) = 0;
};

class TileMap : public Engine::Cloneable<TileMap>, public ITileMap {
public:
    // A tile decoded from a cell word and the tile-id offset of its layer.
    class TileData final : public ITileData {
    public:
        TileData(std::uint32_t word, int offset);

        bool IsEmpty() const override { return isEmpty_; }
        bool IsFlippedX() const override { return isFlippedX_; }
        bool IsFlippedY() const override { return isFlippedY_; }
        bool IsRotated() const override { return isRotated_; }
        int TileId() const override { return tileId_; }

    private:
        bool isEmpty_;
        bool isFlippedX_;
        bool isFlippedY_;
        bool isRotated_;
        int tileId_;
    };

    static constexpr std::string_view kScoreTileSet = "score_tileset";
    // Tile-id offset of a layer by its tile set's name; throws std::out_of_range for any other name.
    static int TileSetOffset(std::string_view tileSetName);

    TileMap() = default;
    // A clone selects its own layers (the single layer of a clone is looked up in its own subtree).
    TileMap(const TileMap& other);

    // The single layer of a template without a TileLayerGroup.
    void SetTileLayer(Engine::TileLayer* layer);

    int Width() const override;
    int Height() const override;
    float GridSize() const override { return 1.0f; }
    std::span<const ITileData* const> GetTileData(int x, int y) override;

    // The selected layers, their offsets and the trimmed bounds in layer cells (inclusive).
    const std::vector<Engine::TileLayer*>& Layers() const;
    const std::vector<int>& TilesetOffsets() const;
    int MinX() const;
    int MaxX() const;
    int MinY() const;
    int MaxY() const;

protected:
    void Awake() override;

private:
    // A cell's list: `count` entries of views_ from `first`, once `built`.
    struct CellTiles {
        std::uint32_t first = 0;
        std::uint16_t count = 0;
        bool built = false;
    };

    void EnsureInitialized() const;
    void SelectLayers() const;
    void Trim() const;

    Engine::Ref<Engine::TileLayer> tileMap_;
    mutable bool initialized_ = false;
    mutable std::vector<Engine::TileLayer*> tileMaps_;
    mutable std::vector<int> tilesetOffsets_;
    mutable int minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
    // Sized at the first request for the whole grid, never grown: the lists point into tiles_.
    std::vector<CellTiles> cells_;
    std::vector<TileData> tiles_;
    std::vector<const ITileData*> views_;
};

}  // namespace Ruskel
