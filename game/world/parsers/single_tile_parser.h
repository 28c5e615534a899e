#pragma once
// SingleTileParser: gives every tile of every cell not yet handled, in layer order, to one tile handler.
// A cell enters the handled set when its tiles made at least one entity; a cell whose tiles were only
// copied into layers stays out of it.
#include "game/world/handlers/tile_handler.h"
#include "game/world/parsers/map_parser.h"

namespace Ruskel {

class SingleTileParser final : public IMapParser {
public:
    SingleTileParser(HandledTiles& handledTiles, TileHandlerPtr handler)
        : handledTiles_(handledTiles), tileHandler_(std::move(handler)) {}

    void Parse(IEntityManager& manager, ITileMap& map) override;

private:
    HandledTiles& handledTiles_;
    TileHandlerPtr tileHandler_;
};

}  // namespace Ruskel
