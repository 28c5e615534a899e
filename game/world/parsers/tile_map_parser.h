#pragma once
// TileMapParser: the level's static tiles. It takes a TileOnly, a Wall and a Spike from the level's pools,
// adds them to the level in that order under the view at the view's origin, empties their layers, and
// runs a SingleTileParser with the shared handled set over a table that copies wall and spike tiles into
// the Wall and Spike layers (at grid cell + offset) and turns every spike-trap tile into its base and
// spikes; then it refreshes the three layers.
//
// The three entities come from pools, so a level reset puts them back and the next parse reuses them:
// resets do not leave a trail of dead static entities behind.
#include "game/world/parsers/map_parser.h"

namespace Ruskel {

class TileMapParser final : public IMapParser {
public:
    TileMapParser(HandledTiles& handledTiles, int offsetX, int offsetY)
        : handledTiles_(handledTiles), offsetX_(offsetX), offsetY_(offsetY) {}

    void Parse(IEntityManager& manager, ITileMap& map) override;

private:
    HandledTiles& handledTiles_;
    int offsetX_;
    int offsetY_;
};

}  // namespace Ruskel
