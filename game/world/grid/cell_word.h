#pragma once
// CellWord: the engine's cell word (engine/tilemap/tile_cell.h) as the game reads and writes it. The game
// writes brush 0 and does not use bit 28. The decoded tile (TileMap::TileData) reads bit 31
// (kFlagFlipVertical) as IsFlippedX, bit 30 (kFlagFlipHorizontal) as IsFlippedY and bit 29
// (kFlagRotate90) as IsRotated, and the game writes tiles back the same way.
#include <cstdint>

#include "engine/tilemap/tile_cell.h"
#include "game/world/grid/tile_data.h"

namespace Ruskel::CellWord {

inline constexpr std::uint32_t kEmpty = Engine::TileCell::kEmpty;
inline constexpr std::uint32_t kBit29 = Engine::TileCell::kFlagRotate90;
inline constexpr std::uint32_t kBit30 = Engine::TileCell::kFlagFlipHorizontal;
inline constexpr std::uint32_t kBit31 = Engine::TileCell::kFlagFlipVertical;

constexpr bool IsEmpty(std::uint32_t word) { return Engine::TileCell::IsEmpty(word); }
constexpr int TileId(std::uint32_t word) { return static_cast<int>(Engine::TileCell::TileId(word)); }
constexpr int BrushId(std::uint32_t word) { return static_cast<int>(Engine::TileCell::BrushId(word)); }

// The word with these flags, the brush id masked to 12 bits and the tile id masked to 16 bits.
constexpr std::uint32_t Compose(int tileId, int brushId, bool bit31, bool bit30, bool bit29) {
    return Engine::TileCell::Make(static_cast<std::uint32_t>(tileId), static_cast<std::uint32_t>(brushId),
                                  (bit31 ? kBit31 : 0u) | (bit30 ? kBit30 : 0u) | (bit29 ? kBit29 : 0u));
}

// A decoded tile written back as a word: brush 0, its TileId, bit 31 IsFlippedX, bit 30 IsFlippedY,
// bit 29 IsRotated (tiles copied into layers keep their flags this way). An empty tile is kEmpty.
inline std::uint32_t FromTile(const ITileData& tile) {
    if (tile.IsEmpty()) return kEmpty;
    return Compose(tile.TileId(), 0, tile.IsFlippedX(), tile.IsFlippedY(), tile.IsRotated());
}

}  // namespace Ruskel::CellWord
