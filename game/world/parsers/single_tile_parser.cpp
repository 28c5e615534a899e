/*
 * Hands the tiles of unhandled cells to a single handler and marks a cell as handled once they
 * have made something.
 */
#include "game/world/parsers/single_tile_parser.h"

#include <vector>

#include "game/world/grid/tile_map.h"

namespace Ruskel {

void SingleTileParser::Parse(IEntityManager& manager, ITileMap& map) {
    GridInfo info{0, 0, map.GridSize()};
    std::vector<Entity*> made;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (handledTiles_.Contains(x, y)) continue;
            // One vector serves the whole scan; without the clear, the first entity made would get
            // later cells marked as well.
            made.clear();
            info.X = x;
            info.Y = y;
            for (const ITileData* tile : map.GetTileData(x, y)) {
                HandleResult result = tileHandler_->Handle(manager, info, *tile);
                if (result.IsHandled) made.insert(made.end(), result.Entities.begin(), result.Entities.end());
            }
            if (!made.empty()) handledTiles_.Add(x, y);
        }
    }
}

}  // namespace Ruskel
