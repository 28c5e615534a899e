#pragma once
// Cell words: the 32-bit value a tile layer stores per cell.
//
//   bits  0-15  tile id within the layer's tile set (0 is a real tile)
//   bits 16-27  brush id
//   bit  28     unused
//   bit  29     rotated by 90 degrees
//   bit  30     flipped horizontally
//   bit  31     flipped vertically
//
// The picture of a cell is the tile mirrored left-right by bit 30 and top-bottom by bit 31, then turned a
// quarter turn clockwise by bit 29. Since both flips together are a half turn, a tile turned
// counter-clockwise by whole quarter turns is written with QuarterTurnFlags: 90 degrees as all three
// bits, 180 as bits 30 and 31, 270 as bit 29 alone.
//
// A cell is empty when its tile id is 0xFFFF and its brush id is 0, whatever the upper four bits hold;
// the all-ones word also reads as empty and is what an empty cell is written as. The kit only stores,
// draws and collides words; what a flag combination means for game logic is left to the game.
#include <cstdint>

namespace Engine::TileCell {

inline constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;

inline constexpr std::uint32_t kTileIdMask = 0x0000FFFFu;
inline constexpr std::uint32_t kBrushIdMask = 0x0FFF0000u;
inline constexpr int kBrushIdShift = 16;
// The tile id of an empty cell.
inline constexpr std::uint32_t kNoTile = 0xFFFFu;

inline constexpr std::uint32_t kFlagRotate90 = 1u << 29;
inline constexpr std::uint32_t kFlagFlipHorizontal = 1u << 30;
inline constexpr std::uint32_t kFlagFlipVertical = 1u << 31;
inline constexpr std::uint32_t kFlagMask = kFlagRotate90 | kFlagFlipHorizontal | kFlagFlipVertical;

constexpr std::uint32_t TileId(std::uint32_t word) { return word & kTileIdMask; }
constexpr std::uint32_t BrushId(std::uint32_t word) { return (word & kBrushIdMask) >> kBrushIdShift; }
constexpr std::uint32_t Flags(std::uint32_t word) { return word & kFlagMask; }

constexpr bool IsEmpty(std::uint32_t word) {
    return word == kEmpty || (TileId(word) == kNoTile && BrushId(word) == 0);
}

// A word from its parts: the tile id is masked to 16 bits, the brush id to 12, flags to bits 29-31.
constexpr std::uint32_t Make(std::uint32_t tileId, std::uint32_t brushId = 0, std::uint32_t flags = 0) {
    return (flags & kFlagMask) | ((brushId << kBrushIdShift) & kBrushIdMask) | (tileId & kTileIdMask);
}

// The flags that show a tile turned counter-clockwise by `quarterTurns` quarter turns (any integer,
// taken modulo 4).
constexpr std::uint32_t QuarterTurnFlags(int quarterTurns) {
    switch (((quarterTurns % 4) + 4) % 4) {
        case 1: return kFlagRotate90 | kFlagFlipHorizontal | kFlagFlipVertical;
        case 2: return kFlagFlipHorizontal | kFlagFlipVertical;
        case 3: return kFlagRotate90;
        default: return 0;
    }
}

}  // namespace Engine::TileCell
