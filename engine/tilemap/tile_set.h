#pragma once
// TileSetDef: what a tile layer needs to know about the tiles its cells name: the picture they are cut
// from and, per tile id, the collider a cell of that tile gets.
//
// The picture is a resource path ("Images/Tiles/walls" for assets/Images/Tiles/walls.png) of an image
// cut into square tiles of tileSize pixels, numbered row by row from the top-left corner. Tile ids
// without an entry have no collider.
//
// Stored form (a small JSON text written by hand):
//   {"picture": "Images/Tiles/walls", "tile_size": 64,
//    "colliders": {"box": [2, 3, 4], "trigger": [8]}}
// "picture" may be left out (a set that is never drawn); "tile_size" is then optional, otherwise a
// positive whole number. Each id in "colliders" is a whole number from 0 to 65534 and appears once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class TileColliderKind : std::uint8_t { None = 0, Box = 1, Trigger = 2 };

struct TileSetDef {
    std::string picture;
    int tileSize = 0;
    // Collider kind by tile id; ids past the end have none.
    std::vector<TileColliderKind> colliders;

    TileColliderKind ColliderOf(std::uint32_t tileId) const {
        return tileId < colliders.size() ? colliders[tileId] : TileColliderKind::None;
    }
    // Grows the table as needed. Ids of 0xFFFF and above (no tile) are ignored.
    void SetCollider(std::uint32_t tileId, TileColliderKind kind);
};

// The definition held by `text`, or nullopt with a one-line reason in *error.
std::optional<TileSetDef> ParseTileSet(std::string_view text, std::string* error = nullptr);

}  // namespace Engine
