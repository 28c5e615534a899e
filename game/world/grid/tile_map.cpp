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

std::uint64_t CellKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace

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

void TileMap::SetTileLayer(Engine::TileLayer* layer) {
    tileMap_ = layer;
    initialized_ = false;
    cachedTilesData_.clear();
}

void TileMap::Awake() { EnsureInitialized(); }

void TileMap::EnsureInitialized() const {
    if (initialized_) return;
    SelectLayers();
    Trim();
    initialized_ = true;
}

void TileMap::SelectLayers() const {
    std::vector<Engine::TileLayer*> layers;
    std::vector<int> offsets;
    if (const auto* group = GetComponent<Engine::TileLayerGroup>()) {
        for (Engine::TileLayer* layer : group->Layers()) {
            if (layer->TileSetName() == kScoreTileSet) continue;
            int offset = 0;
            try {
                offset = TileSetOffset(layer->TileSetName());
            } catch (const std::out_of_range&) {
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
    tileMaps_ = std::move(layers);
    tilesetOffsets_ = std::move(offsets);
}

void TileMap::Trim() const {
    if (tileMaps_.empty()) {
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

const std::vector<const ITileData*>& TileMap::GetTileData(int x, int y) {
    EnsureInitialized();
    const std::uint64_t key = CellKey(x, y);
    auto it = cachedTilesData_.find(key);
    if (it != cachedTilesData_.end()) return it->second.views;

    CellTiles cell;
    for (std::size_t i = 0; i < tileMaps_.size(); ++i) {
        TileData tile(tileMaps_[i]->GetCell(x + minX_, y + minY_), tilesetOffsets_[i]);
        if (!tile.IsEmpty()) cell.tiles.push_back(tile);
    }
    for (const TileData& tile : cell.tiles) cell.views.push_back(&tile);
    // The node keeps its place in the map, and moving the vectors keeps their elements in place.
    return cachedTilesData_.emplace(key, std::move(cell)).first->second.views;
}

}  // namespace Ruskel
