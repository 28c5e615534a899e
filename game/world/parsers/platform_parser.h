#pragma once
// PlatformParser: every Platform tile of a cell not yet handled seeds a moving platform made of the
// platform cells connected to it (a neighbour joins when it holds exactly one tile, a Platform). Every
// cell of the group enters the handled set.
//
// The platform (upright, patrolling Left turned by the seed tile's angle) has its origin on the seed cell,
// the first platform cell met in scan order (so in the group's lowest row), with LowerBound = seed minus
// the group's lower corner and UpperBound = the upper corner minus the seed. Its collider and picture are
// centred on the group's bounding box by the platform's own offset, so picture, collider and cells agree.
#include "game/world/handlers/tile_handler.h"
#include "game/world/parsers/map_parser.h"

namespace Ruskel {

class ITileData;

class PlatformParser final : public IMapParser {
public:
    explicit PlatformParser(HandledTiles& handledTiles);

    void Parse(IEntityManager& manager, ITileMap& map) override;

private:
    void HandlePlatform(IEntityManager& manager, ITileMap& map, int x, int y, const ITileData& tile);

    HandledTiles& handledTiles_;
    TileHandlerPtr tileHandler_;
};

}  // namespace Ruskel
