#pragma once
// RotatorParser: every rotator tile (Rotator_Clockwise, Rotator_CounterClockwise; the handled set is not
// tested for the tile itself) becomes a Rotator at its cell with its connected group:
//   1. the Rotator, turned to the tile's angle, clockwise for Rotator_Clockwise;
//   2. a Wall and a Spike from the pools at the rotator's cell, connected to it; their layers are emptied
//      (a pooled layer would otherwise still show its earlier group);
//   3. a flood fill from the rotator's cell: the rotator's own cell puts its tile into the group's wall
//      layer at (0, 0); any other cell counts by its first tile that is not a Dot: when the group table
//      (common entities, walls and spikes into the group's layers relative to the rotator's cell, spike
//      traps) handles it, every entity it made is connected to the rotator and the cell joins the group;
//      otherwise, or when the cell is handled already, the fill stops there. Cells that join enter the
//      handled set, so their further tiles (dots included) are not made;
//   4. the group's layers are refreshed.
#include "game/world/handlers/tile_handler.h"
#include "game/world/parsers/map_parser.h"

namespace Ruskel {

class ITileData;
class Rotator;

class RotatorParser final : public IMapParser {
public:
    explicit RotatorParser(HandledTiles& handledTiles);

    void Parse(IEntityManager& manager, ITileMap& map) override;

private:
    void HandleRotator(IEntityManager& manager, ITileMap& map, int x, int y, const ITileData& tile);

    HandledTiles& handledTiles_;
    TileHandlerPtr tileHandler_;
};

}  // namespace Ruskel
