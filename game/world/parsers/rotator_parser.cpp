/*
 * Scans the map for rotator tiles and builds a group of connected pieces around each one found.
 * HandleRotator makes the Rotator first, then a Wall and a Spike whose layers the group's handlers
 * write into, and last lets ParseUtils::Dfs walk outward from the rotator's cell. The walk's
 * callback decides cell by cell whether the group grows, and records the cells it takes in
 * handledTiles_. A parser given the same set afterwards, such as SingleTileParser, skips them.
 */
#include "game/world/parsers/rotator_parser.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/tilemap/tile_layer.h"
#include "game/world/grid/parse_utils.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_type.h"
#include "game/world/handlers/entity_handler.h"
#include "game/world/handlers/single_tile_handler.h"
#include "game/world/handlers/tile_words.h"
#include "game/world/rotators/rotator.h"
#include "game/world/rotators/wall.h"
#include "game/world/traps/spike.h"

namespace Ruskel {

namespace {

bool IsRotatorTile(const ITileData& tile) {
    const auto type = static_cast<TileType>(tile.TileId());
    return type == TileType::Rotator_Clockwise || type == TileType::Rotator_CounterClockwise;
}

// A pooled entity at the cell, upright, with an empty layer.
template <class T>
T& CreatePiece(IEntityManager& manager, int x, int y, float gridSize) {
    T* entity = ParseUtils::CreateEntity<T>(manager);
    ParseUtils::SetEntityPosition(entity->GetTransform(), x, y, gridSize);
    ParseUtils::SetEntityRotation(entity->GetTransform(), 0.0f);
    if (Engine::TileLayer* layer = entity->TileMap()) layer->Clear();
    return *entity;
}

}  // namespace

RotatorParser::RotatorParser(HandledTiles& handledTiles)
    : handledTiles_(handledTiles), tileHandler_(std::make_shared<EntityHandler<Rotator>>()) {}

void RotatorParser::Parse(IEntityManager& manager, ITileMap& map) {
    // Rows are scanned in order, so where two rotators could reach the same cell, the one with the
    // lower y, then the lower x, takes it.
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            // Handling the rotator reads other cells of the map; this cell's list stays as it is.
            const std::span<const ITileData* const> tiles = map.GetTileData(x, y);
            for (const ITileData* tile : tiles)
                if (IsRotatorTile(*tile)) HandleRotator(manager, map, x, y, *tile);
        }
    }
}

void RotatorParser::HandleRotator(IEntityManager& manager, ITileMap& map, int x, int y, const ITileData& tile) {
    const float gridSize = map.GridSize();
    const HandleResult made = tileHandler_->Handle(manager, GridInfo{x, y, gridSize}, tile);
    Rotator* rotator = made.Entities.empty() ? nullptr : dynamic_cast<Rotator*>(made.Entities.front());
    if (!rotator) throw std::logic_error("RotatorParser: the rotator tile made no Rotator");
    rotator->SetClockwise(static_cast<TileType>(tile.TileId()) == TileType::Rotator_Clockwise);

    Wall& wall = CreatePiece<Wall>(manager, x, y, gridSize);
    Spike& spike = CreatePiece<Spike>(manager, x, y, gridSize);
    rotator->Connect(wall);
    rotator->Connect(spike);
    Engine::TileLayer* wallLayer = wall.TileMap();
    Engine::TileLayer* spikeLayer = spike.TileMap();

    SingleTileHandler group;
    group.AddCommonHandlers();
    // The negated cell makes the rotator's cell the layer's origin: for a rotator at (5, 3), a
    // wall at (7, 4) lands in layer cell (2, 1).
    if (wallLayer) group.AddWallHandlers(*wallLayer, -x, -y);
    if (spikeLayer) group.AddSpikeHandlers(*spikeLayer, -x, -y);
    group.AddSpikeTrapHandlers();

    ParseUtils::Dfs(map.Width(), map.Height(), x, y, [&](int cx, int cy) {
        if (handledTiles_.Contains(cx, cy)) return false;
        // The start cell skips the table, since its Rotator already exists, and uses the tile
        // passed in even when another tile lies before it in the cell.
        if (cx == x && cy == y) {
            if (wallLayer) wallLayer->SetCell(0, 0, TileWords::FromTile(tile));
            handledTiles_.Add(cx, cy);
            return true;
        }
        // A cell holding a Dot and then a wall counts as the wall; one with nothing but dots
        // leaves this null and ends the walk there.
        const ITileData* first = nullptr;
        for (const ITileData* candidate : map.GetTileData(cx, cy)) {
            if (static_cast<TileType>(candidate->TileId()) == TileType::Dot) continue;
            first = candidate;
            break;
        }
        if (!first) return false;
        const HandleResult result = group.Handle(manager, GridInfo{cx, cy, gridSize}, *first);
        if (!result.IsHandled) return false;
        // The list may be empty for a tile that was only copied into a layer; the cell still joins
        // the group.
        for (Entity* entity : result.Entities) rotator->Connect(*entity);
        handledTiles_.Add(cx, cy);
        return true;
    });

    if (wallLayer) wallLayer->Refresh();
    if (spikeLayer) spikeLayer->Refresh();
}

}  // namespace Ruskel
