#pragma once
// The cell word a handler writes for a decoded tile: brush 0, the tile id, and the tile's flags back in
// their bits (IsFlippedX bit 31, IsFlippedY bit 30, IsRotated bit 29), so the copy shows the tile
// exactly as authored.
#include <cstdint>

#include "game/world/grid/cell_word.h"
#include "game/world/grid/tile_data.h"

namespace Ruskel::TileWords {

inline std::uint32_t FromTile(const ITileData& data) {
    return CellWord::Compose(data.TileId(), 0, data.IsFlippedX(), data.IsFlippedY(), data.IsRotated());
}

}  // namespace Ruskel::TileWords
