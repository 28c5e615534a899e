/*
 * Turns each group of connected platform tiles into one Platform entity. Parse looks for a seed in
 * an unclaimed cell, and HandlePlatform searches outward from it, claiming cells and widening a
 * bounding box. The seed tile alone goes through the tile handler, and the box is then stored on
 * the platform as distances from the seed.
 */
#include "game/world/parsers/platform_parser.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/world/grid/parse_utils.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_type.h"
#include "game/world/handlers/entity_handler.h"
#include "game/world/handlers/patroller_handler.h"
#include "game/world/rotators/platform.h"

namespace Ruskel {

namespace {

bool IsPlatformTile(const ITileData& tile) { return static_cast<TileType>(tile.TileId()) == TileType::Platform; }

}  // namespace

PlatformParser::PlatformParser(HandledTiles& handledTiles) : handledTiles_(handledTiles) {
    auto handler = std::make_shared<PatrollerHandler>(std::make_shared<EntityHandler<Platform>>());
    handler->SetDefaultDirection(MoveDirection::Left);
    tileHandler_ = std::move(handler);
}

void PlatformParser::Parse(IEntityManager& manager, ITileMap& map) {
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const std::span<const ITileData* const> tiles = map.GetTileData(x, y);
            for (const ITileData* tile : tiles)
                if (IsPlatformTile(*tile) && !handledTiles_.Contains(x, y)) HandlePlatform(manager, map, x, y, *tile);
        }
    }
}

void PlatformParser::HandlePlatform(IEntityManager& manager, ITileMap& map, int x, int y, const ITileData& tile) {
    int minX = x, minY = y, maxX = x, maxY = y;
    ParseUtils::Dfs(map.Width(), map.Height(), x, y, [&](int cx, int cy) {
        if (handledTiles_.Contains(cx, cy)) return false;
        // The seed skips the single-tile test, so it may share its cell with other tiles, while a
        // neighbour that does so stays outside the group.
        if (cx != x || cy != y) {
            const std::span<const ITileData* const> tiles = map.GetTileData(cx, cy);
            if (tiles.size() != 1 || !IsPlatformTile(*tiles.front())) return false;
            minX = std::min(minX, cx);
            minY = std::min(minY, cy);
            maxX = std::max(maxX, cx);
            maxY = std::max(maxY, cy);
        }
        handledTiles_.Add(cx, cy);
        return true;
    });

    // The origin is the seed cell: the platform's bounds and its collider offset are counted from it.
    const HandleResult made = tileHandler_->Handle(manager, GridInfo{x, y, map.GridSize()}, tile);
    Platform* platform = made.Entities.empty() ? nullptr : dynamic_cast<Platform*>(made.Entities.front());
    if (!platform) throw std::logic_error("PlatformParser: the platform tile made no Platform");
    // A seed at (4, 2) in a group spanning x 3 to 6 and y 2 to 3 gives a lower bound of (1, 0) and
    // an upper bound of (2, 1). Neither goes below zero, because the box starts at the seed.
    platform->SetLowerBound({x - minX, y - minY});
    platform->SetUpperBound({maxX - x, maxY - y});
}

}  // namespace Ruskel
