/*
 * Presents one or several tile layers as a single grid whose cell (0, 0) is the lowest occupied
 * corner of them all. The first access selects the layers with their tile-id offsets and computes
 * the common bounds; every getter goes through that step. Tiles are then decoded cell by cell on
 * request and cached, so callers receive views into storage owned here.
 */
#include "game/world/grid/tile_map.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/tilemap/tile_layer_group.h"
#include "game/world/grid/cell_word.h"

namespace Ruskel {
namespace {

struct Bounds {
    int minX, maxX, minY, maxY;
};

// First and last occupied column and row of one layer; an empty layer answers its grid bounds.
Bounds OccupiedBounds(const Engine::TileLayer& layer) {
    if (layer.CellCount() == 0) return {layer.MinGridX(), layer.MaxGridX(), layer.MinGridY(), layer.MaxGridY()};
    // Starts inside out, minimum at the far edge and maximum at the near one, so the first
    // occupied cell sets both ends.
    Bounds b{layer.MaxGridX(), layer.MinGridX(), layer.MaxGridY(), layer.MinGridY()};
    layer.ForEachCell([&](int x, int y, std::uint32_t word) {
        if (CellWord::IsEmpty(word)) return;
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    });
    return b;
}

}  // namespace

// The flags of an empty tile read false whatever its word holds, and its id stays -1 without the
// offset. Tile 5 of a set with offset 100 reads as 105.
TileMap::TileData::TileData(std::uint32_t word, int offset)
    : isEmpty_(CellWord::IsEmpty(word)),
      isFlippedX_(!isEmpty_ && (word & CellWord::kBit31) != 0),
      isFlippedY_(!isEmpty_ && (word & CellWord::kBit30) != 0),
      isRotated_(!isEmpty_ && (word & CellWord::kBit29) != 0),
      tileId_(isEmpty_ ? -1 : CellWord::TileId(word) + offset) {}

int TileMap::TileSetOffset(std::string_view tileSetName) {
    if (tileSetName == "tileset") return 0;
    if (tileSetName == "teleport_tileset") return 100;
    throw std::out_of_range("TileMap: no tile-id offset for the tile set \"" + std::string(tileSetName) + "\"");
}

TileMap::TileMap(const TileMap& other) : Cloneable(other) {}

// Forgets the selection and the decoded tiles, so the next access starts over. Spans and tile
// pointers obtained earlier are invalid after this call. A TileLayerGroup on the object still
// takes precedence over the layer given here.
void TileMap::SetTileLayer(Engine::TileLayer* layer) {
    tileMap_ = layer;
    initialized_ = false;
    cells_.clear();
    tiles_.clear();
    views_.clear();
}

void TileMap::Awake() { EnsureInitialized(); }

void TileMap::EnsureInitialized() const {
    if (initialized_) return;
    SelectLayers();
    Trim();
    // Set last: when SelectLayers throws, the next access tries again instead of working with
    // missing layers.
    initialized_ = true;
}

void TileMap::SelectLayers() const {
    std::vector<Engine::TileLayer*> layers;
    std::vector<int> offsets;
    if (const auto* group = GetComponent<Engine::TileLayerGroup>()) {
        for (Engine::TileLayer* layer : group->Layers()) {
            // Score layers are left out before the offset lookup, which would throw for a name it
            // does not know, and so they do not widen the bounds either.
            if (layer->TileSetName() == kScoreTileSet) continue;
            int offset = 0;
            try {
                offset = TileSetOffset(layer->TileSetName());
            } catch (const std::out_of_range&) {
                // Rethrown with the object and layer names, which the lookup itself cannot know.
                throw std::out_of_range("TileMap '" + GetObject().Name() + "': the layer '" +
                                        layer->GetObject().Name() + "' uses the unknown tile set \"" +
                                        layer->TileSetName() + "\"");
            }
            layers.push_back(layer);
            offsets.push_back(offset);
        }
    } else {
        Engine::TileLayer* layer = tileMap_.Get();
        if (!layer) layer = GetComponentInChildren<Engine::TileLayer>(true);
        if (layer) {
            layers.push_back(layer);
            offsets.push_back(0);
        }
    }
    // Both lists are replaced together after the loop, so they stay parallel: offset i belongs to
    // layer i.
    tileMaps_ = std::move(layers);
    tilesetOffsets_ = std::move(offsets);
}

void TileMap::Trim() const {
    if (tileMaps_.empty()) {
        // An inverted range makes Width() and Height() 0, so GetTileData refuses every coordinate.
        minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
        return;
    }
    Bounds all = OccupiedBounds(*tileMaps_.front());
    for (std::size_t i = 1; i < tileMaps_.size(); ++i) {
        const Bounds b = OccupiedBounds(*tileMaps_[i]);
        all.minX = std::min(all.minX, b.minX);
        all.maxX = std::max(all.maxX, b.maxX);
        all.minY = std::min(all.minY, b.minY);
        all.maxY = std::max(all.maxY, b.maxY);
    }
    minX_ = all.minX, maxX_ = all.maxX, minY_ = all.minY, maxY_ = all.maxY;
}

int TileMap::Width() const {
    EnsureInitialized();
    // Both ends count: columns -3 to 4 give 4 + 3 + 1 = 8.
    return std::max(0, maxX_ - minX_ + 1);
}

int TileMap::Height() const {
    EnsureInitialized();
    return std::max(0, maxY_ - minY_ + 1);
}

const std::vector<Engine::TileLayer*>& TileMap::Layers() const {
    EnsureInitialized();
    return tileMaps_;
}

const std::vector<int>& TileMap::TilesetOffsets() const {
    EnsureInitialized();
    return tilesetOffsets_;
}

int TileMap::MinX() const {
    EnsureInitialized();
    return minX_;
}

int TileMap::MaxX() const {
    EnsureInitialized();
    return maxX_;
}

int TileMap::MinY() const {
    EnsureInitialized();
    return minY_;
}

int TileMap::MaxY() const {
    EnsureInitialized();
    return maxY_;
}

std::span<const ITileData* const> TileMap::GetTileData(int x, int y) {
    const int width = Width(), height = Height();
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    if (cells_.empty()) {
        const std::size_t cellCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        cells_.resize(cellCount);
        // Every cell is built once with at most one tile per layer: the lists never move.
        tiles_.reserve(cellCount * tileMaps_.size());
        // views_ points into tiles_ and the returned spans point into views_, so neither may
        // reallocate while cells are added. A 10 x 8 grid with two layers reserves 160 entries in
        // each.
        views_.reserve(cellCount * tileMaps_.size());
    }
    // Row by row: at width 10, cell (3, 2) has index 23.
    CellTiles& cell = cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    // A cell is decoded once; later changes to the layer do not show in it until SetTileLayer
    // clears the cache.
    if (!cell.built) {
        cell.built = true;
        cell.first = static_cast<std::uint32_t>(views_.size());
        for (std::size_t i = 0; i < tileMaps_.size(); ++i) {
            // Shifts the trimmed coordinates back to the layer's own: with minX_ -3, x = 0 reads
            // column -3.
            const TileData tile(tileMaps_[i]->GetCell(x + minX_, y + minY_), tilesetOffsets_[i]);
            if (tile.IsEmpty()) continue;
            tiles_.push_back(tile);
            views_.push_back(&tiles_.back());
            ++cell.count;
        }
    }
    // The cell's tiles lie next to each other in layer order, since a cell is built in one go; a
    // cell without tiles gives an empty span.
    return std::span<const ITileData* const>(views_).subspan(cell.first, cell.count);
}

}  // namespace Ruskel
