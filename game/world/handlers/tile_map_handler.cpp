/*
 * Writes each tile into a layer cell shifted by a fixed offset: with offset (-3, 2), cell (5, 1)
 * lands at (2, 3).
 */
#include "game/world/handlers/tile_map_handler.h"

#include "game/world/handlers/tile_words.h"

namespace Ruskel {

HandleResult TileMapHandler::Handle(IEntityManager& /*manager*/, const GridInfo& info, const ITileData& data) {
    layer_->SetCell(offsetX_ + info.X, offsetY_ + info.Y, TileWords::FromTile(data));
    return HandleResult::Handled();
}

}  // namespace Ruskel
