#pragma once
// LevelFile: levels as data.
//
// A level is a JSON file written by hand, assets/Prefabs/Levels/LevelNNN.json (resource path
// "Prefabs/Levels/Level001" for level 0), holding a list of tile layers:
//
//   {"layers": [
//     {"tileset": "tileset",
//      "rows": ["# # # # # #",
//               "# S . c E #",
//               "# # # # # #"],
//      "cells": [{"row": 2, "column": 3, "tile": 27, "flip_vertical": true}]},
//     {"tileset": "teleport_tileset",
//      "rows": [". . . . . .", ". . 3 . . .", ". . . . . ."]}]}
//
// - "tileset" names the layer's tile set ("tileset" or "teleport_tileset", see Tokens()).
// - "rows" are drawn top row first: the last row is the bottom of the level. Each row holds
//   whitespace-separated tokens, one per cell; "." is an empty cell. A token may end in a turn, "@90",
//   "@180" or "@270" degrees counter-clockwise (the entity made of the tile turns the same way; "@0" is
//   allowed). Every row of a level's layers has the same number of tokens and every layer the same
//   number of rows.
// - "cells" (optional) lists special cells by row and column (1-based, as the rows read in the file):
//   either {"token": "M@90"} or {"tile": <id in the set>} with the picture flags "rotate_90",
//   "flip_horizontal" and "flip_vertical" (bits 29, 30 and 31 of the cell word). A listed cell must be
//   "." in the rows.
// - Other top-level members (for instance a recorded solution) are left to their readers; the layer and
//   cell objects take only the members above.
// A level holds exactly one start tile.
// Sizes: at most kMaxSize rows of at most kMaxSize tokens, in at most kMaxLayers layers; a larger level is
// refused (its teardown, its colliders and its picture are measured up to that size, bench/bench_world).
//
// The loader turns every token into a 32-bit cell word (engine/tilemap/tile_cell.h; an empty cell is
// 0xFFFFFFFF) and builds the level template: an inactive root object carrying a TileLayerGroup and the
// TileMap, with one child object per layer carrying its TileLayer; row r of n (from the top, 0-based) is
// layer row n - 1 - r and column c layer column c. Errors name the file and, where they lie in a layer,
// the layer, row and column (1-based).
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Ruskel {

// A level file that cannot be read. Layer, row and column are 1-based; 0 where the fault lies outside
// them (the file as a whole, or a layer as a whole).
class LevelFileError : public std::runtime_error {
public:
    LevelFileError(std::string file, int layer, int row, int column, std::string reason);

    const std::string& File() const { return file_; }
    int Layer() const { return layer_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    int layer_;
    int row_;
    int column_;
    std::string reason_;
};

// One layer of a level file as cell words.
struct LevelFileLayer {
    std::string tileSet;
    int width = 0;   // tokens per row
    int height = 0;  // rows
    // width x height words, words[y * width + x] for layer cell (x, y), y counted from the bottom row.
    std::vector<std::uint32_t> words;

    std::uint32_t At(int x, int y) const;
};

struct LevelFileData {
    std::vector<LevelFileLayer> layers;
};

namespace LevelFile {

inline constexpr std::string_view kMainTileSet = "tileset";
inline constexpr std::string_view kTeleportTileSet = "teleport_tileset";
inline constexpr std::string_view kEmptyToken = ".";
// The largest level: columns and rows.
inline constexpr int kMaxSize = 256;
// The most layers a level may have.
inline constexpr int kMaxLayers = 16;

// One token of a tile set: the text and the tile id within the set (teleporter 3 is id 3 of
// "teleport_tileset", which the level reads as TileType Teleporter_03).
struct Token {
    std::string_view text;
    int tileId;
    std::string_view tileName;
};

// "Prefabs/Levels/Level{0:D3}" of level + 1 (level 0 is "Prefabs/Levels/Level001").
std::string ResourcePath(int level);

// The token table of a tile set; empty for an unknown name.
std::span<const Token> Tokens(std::string_view tileSet);
// The tile id of a token without its turn; nullopt for "." and for a token the set does not have.
std::optional<int> FindTile(std::string_view tileSet, std::string_view token);
// The token of a tile id; empty when the set has none for it.
std::string_view FindToken(std::string_view tileSet, int tileId);
// The cell word of a row token, turn included ("." is the empty word); nullopt for a token the set does
// not have or a malformed turn.
std::optional<std::uint32_t> TokenWord(std::string_view tileSet, std::string_view token);

// Reads a level file's text; `file` names it in errors. Throws LevelFileError, and nothing else, for every
// fault of the text (JSON errors of any kind anywhere in it, sizes, tokens, cells).
LevelFileData Parse(std::string_view text, std::string_view file);

// The level template of the data: an inactive root object named `name` (Object::Destroy it when done;
// instantiate it, or read its TileMap, as often as needed). Requires a live engine runtime.
Engine::Object* BuildTemplate(const LevelFileData& data, std::string name);

// Loads the level file at the resource path (without extension, ".json" is added) and builds its
// template. A missing, unreadable or malformed file is logged as an error naming the file (and the
// layer, row and column of the fault), answers nullptr and, when `error` is given, stores the message;
// no exception leaves it.
Engine::Object* LoadLevelTemplate(std::string_view path, std::string* error = nullptr);

// Registers the tile sets the level layers name (Engine::TileSets), with their pictures and the
// colliders of their tiles: walls, spikes, spike-trap bases and rotator hubs are solid boxes. Idempotent.
void RegisterTileSets();

}  // namespace LevelFile

}  // namespace Ruskel
