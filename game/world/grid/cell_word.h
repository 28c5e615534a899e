#pragma once
// CellWord: the 32-bit value of one cell of a TileLayer, as the game reads and writes it.
//
//   bits  0-15  tile id within the layer's tile set
//   bits 16-27  brush id (the game writes 0)
//   bit  28     not used by the game
//   bit  29     rotated by 90 degrees
//   bit  30     flipped horizontally
//   bit  31     flipped vertically
//
// A cell is empty when its tile id is 0xFFFF and its brush id is 0, whatever its flags; an empty cell is
// written as 0xFFFFFFFF. The decoded tile (TileMap::TileData) reads bit 31 as IsFlippedX, bit 30 as
// IsFlippedY and bit 29 as IsRotated, and the game writes tiles back the same way.
#include <cstdint>

#include "engine/tilemap/tile_cell.h"
#include "game/world/grid/tile_data.h"

namespace Ruskel::CellWord {

inline constexpr std::uint32_t kEmpty = Engine::TileCell::kEmpty;
inline constexpr std::uint32_t kBit29 = 1u << 29;
inline constexpr std::uint32_t kBit30 = 1u << 30;
inline constexpr std::uint32_t kBit31 = 1u << 31;

constexpr bool IsEmpty(std::uint32_t word) { return Engine::TileCell::IsEmpty(word); }
constexpr int TileId(std::uint32_t word) { return static_cast<int>(word & 0xFFFFu); }
constexpr int BrushId(std::uint32_t word) { return static_cast<int>((word >> 16) & 0xFFFu); }

// (bit 31 flag) | (bit 30 flag) | (bit 29 flag) | (brush id << 16, masked to bits 16-27) | (tile id masked
// to 16 bits).
constexpr std::uint32_t Compose(int tileId, int brushId, bool bit31, bool bit30, bool bit29) {
    return (bit31 ? kBit31 : 0u) | (bit30 ? kBit30 : 0u) | (bit29 ? kBit29 : 0u) |
           ((static_cast<std::uint32_t>(brushId) << 16) & 0x0FFF0000u) | (static_cast<std::uint32_t>(tileId) & 0xFFFFu);
}

// A decoded tile written back as a word: brush 0, its TileId, bit 31 IsFlippedX, bit 30 IsFlippedY,
// bit 29 IsRotated (tiles copied into layers keep their flags this way). An empty tile is kEmpty.
inline std::uint32_t FromTile(const ITileData& tile) {
    if (tile.IsEmpty()) return kEmpty;
    return Compose(tile.TileId(), 0, tile.IsFlippedX(), tile.IsFlippedY(), tile.IsRotated());
}

}  // namespace Ruskel::CellWord
