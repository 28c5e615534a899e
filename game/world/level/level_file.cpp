/*
 * Turns the JSON text of a level into layers of 32-bit cell words, and those into an inactive
 * object tree. LoadLevelTemplate checks and reads the resource, Parse gives the text to a Reader
 * that lives for that one call, and BuildTemplate copies the words into tile layers. Within a
 * layer the rows are stored before the listed cells, because a listed cell may only fill a
 * position the rows left empty. Faults travel as LevelFileError with 1-based positions until
 * LoadLevelTemplate turns them into a logged message and nullptr. The token tables serve the
 * parser, the lookups in both directions and the choice of colliders, so an edit to them reaches
 * all three.
 */
#include "game/world/level/level_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <filesystem>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/log/log.h"
#include "engine/tilemap/tile_cell.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_layer_group.h"
#include "engine/tilemap/tile_set.h"
#include "engine/tilemap/tile_sets.h"
#include "engine/util/text_file.h"
#include "game/world/grid/tile_map.h"
#include "game/world/grid/tile_type.h"

namespace Ruskel {

namespace {

using Json = nlohmann::json;
using LevelFile::Token;

// The tokens of the main tile set: one per tile that a handler turns into something.
constexpr std::array kMainTokens{
    Token{"S", 0, "Start"},
    Token{"E", 1, "Exit"},
    Token{"#", 2, "Wall_00"},
    Token{"#1", 3, "Wall_01"},
    Token{"#2", 4, "Wall_02"},
    Token{"#3", 5, "Wall_03"},
    Token{"#4", 6, "Wall_04"},
    Token{"#5", 7, "Wall_05"},
    Token{"^", 8, "Spike_0"},
    Token{"^1", 9, "Spike_1"},
    Token{"^2", 10, "Spike_2"},
    Token{"^3", 11, "Spike_3"},
    Token{"^4", 12, "Spike_4"},
    Token{"T0010", 13, "SpikeTrap_0010"},
    Token{"T0011", 14, "SpikeTrap_0011"},
    Token{"T1010", 15, "SpikeTrap_1010"},
    Token{"T1011", 16, "SpikeTrap_1011"},
    Token{"V0010", 17, "SpikeTrap_0010_V2"},
    Token{"V0011", 18, "SpikeTrap_0011_V2"},
    Token{"V1010", 19, "SpikeTrap_1010_V2"},
    Token{"V1011", 20, "SpikeTrap_1011_V2"},
    Token{"T1111", 21, "SpikeTrap_1111"},
    Token{"P", 22, "Platform"},
    Token{"=", 23, "Blink"},
    Token{"s", 26, "Spring"},
    Token{"c", 27, "Coin"},
    Token{"o", 28, "Dot"},
    Token{"R", 29, "Roller"},
    Token{"B", 30, "Balloon"},
    Token{")", 31, "Rotator_Clockwise"},
    Token{"(", 32, "Rotator_CounterClockwise"},
    Token{"D", 33, "Door"},
    Token{"M", 34, "Monster"},
    Token{"G", 35, "Gun"},
    Token{"*", 36, "Star"},
    Token{"#6", 37, "Wall_06"},
    Token{"#7", 38, "Wall_07"},
    Token{"#8", 39, "Wall_08"},
    Token{"#9", 40, "Wall_09"},
    Token{"#10", 41, "Wall_10"},
    Token{"#11", 44, "Wall_11"},
    Token{"#12", 45, "Wall_12"},
    Token{"#13", 46, "Wall_13"},
};

// The teleporter set: the token is the portal id.
constexpr std::array kTeleportTokens{
    Token{"0", 0, "Teleporter_00"},   Token{"1", 1, "Teleporter_01"},   Token{"2", 2, "Teleporter_02"},
    Token{"3", 3, "Teleporter_03"},   Token{"4", 4, "Teleporter_04"},   Token{"5", 5, "Teleporter_05"},
    Token{"6", 6, "Teleporter_06"},   Token{"7", 7, "Teleporter_07"},   Token{"8", 8, "Teleporter_08"},
    Token{"9", 9, "Teleporter_09"},   Token{"10", 10, "Teleporter_10"}, Token{"11", 11, "Teleporter_11"},
    Token{"12", 12, "Teleporter_12"}, Token{"13", 13, "Teleporter_13"}, Token{"14", 14, "Teleporter_14"},
    Token{"15", 15, "Teleporter_15"}, Token{"16", 16, "Teleporter_16"}, Token{"17", 17, "Teleporter_17"},
    Token{"18", 18, "Teleporter_18"}, Token{"19", 19, "Teleporter_19"},
};

// Tile ids of the sets that a "tile" cell may name (the main set's 0..46 without 24; 20 teleporters).
bool IsTileOfSet(std::string_view tileSet, int tileId) {
    // Ids 25, 42 and 43 pass although kMainTokens has no token for them, so a level can place them
    // only through the "tile" member of a listed cell.
    if (tileSet == LevelFile::kMainTileSet) return tileId >= 0 && tileId <= 46 && tileId != 24;
    if (tileSet == LevelFile::kTeleportTileSet) return tileId >= 0 && tileId <= 19;
    return false;
}

// Put compares this with the tile id in each non-empty word of the main set, and the message about
// a missing start looks its token up by it.
constexpr int kStartTile = static_cast<int>(TileType::Start);
// No tile set has a tile id above this.
constexpr std::int64_t kLargestTileId = 46;

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Places that are 0 are left out: layer 2, row 3, column 0 of a.json gives "a.json: layer 2, row
// 3: reason", and three zeros give "a.json: reason".
std::string FormatMessage(const std::string& file, int layer, int row, int column, const std::string& reason) {
    std::string where = file;
    std::string place;
    auto add = [&](const char* what, int value) {
        if (value <= 0) return;
        place += place.empty() ? "" : ", ";
        place += std::string(what) + " " + std::to_string(value);
    };
    add("layer", layer);
    add("row", row);
    add("column", column);
    if (!place.empty()) where += ": " + place;
    return where + ": " + reason;
}

// The whitespace-separated tokens of one row; stops after `limit` + 1 tokens (a row that long is refused
// anyway, and a huge one must not be split whole first).
std::vector<std::string_view> SplitTokens(std::string_view row, std::size_t limit) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Using <= admits one token beyond the limit: with a limit of 256 the loop ends at 257 tokens,
    // which is how the caller tells a row that is too long from one that is exactly full.
    while (i < row.size() && tokens.size() <= limit) {
        while (i < row.size() && isSpace(row[i])) ++i;
        const std::size_t begin = i;
        while (i < row.size() && !isSpace(row[i])) ++i;
        // Trailing whitespace leaves begin at the end of the row, where there is no token to add.
        if (i > begin) tokens.push_back(row.substr(begin, i - begin));
    }
    return tokens;
}

// A JSON whole number as a 64-bit value, without narrowing: nullopt for anything else (a fraction, text,
// true) and for a whole number beyond the 64-bit signed range.
std::optional<std::int64_t> WholeNumber(const Json& json) {
    // The unsigned case has to be tested first, since is_number_integer is also true for unsigned
    // numbers and reading a huge one as signed would change its value.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        // 9223372036854775807 still passes; one more would turn negative in the cast below.
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (json.is_number_integer()) return json.get<std::int64_t>();
    return std::nullopt;
}

// The message of a nlohmann exception without its "[json.exception.<kind>.<id>] " prefix.
std::string JsonReason(const std::exception& e) {
    // For example, "[json.exception.out_of_range.406] number overflow" becomes "number overflow".
    // Messages of other exceptions lack the prefix and come back unchanged.
    std::string text = e.what();
    if (text.starts_with("[json.exception.")) {
        if (const std::size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// Token faults are returned as values because the two callers treat them differently:
// Reader::ReadToken throws an error with the position, TokenWord answers nullopt.
enum class TokenFault { None, BadTurn, TurnedEmpty, Unknown };

// The word stays empty whenever a fault is set, so the fault must be checked before the word is
// used. The base is a view into the token that was passed in and lives no longer than that text.
struct TokenRead {
    std::uint32_t word = Engine::TileCell::kEmpty;
    TokenFault fault = TokenFault::None;
    std::string_view base;
};

// A token without its "@<degrees>" suffix, and the word of the two.
TokenRead ReadTokenWord(std::string_view tileSet, std::string_view token) {
    // "M@90" splits into base "M" and turn "90", which gives tile 34 with the flags of one quarter
    // turn.
    TokenRead read;
    read.base = token;
    int quarterTurns = 0;
    // The split is at the first '@', so "M@90@90" has the turn "90@90" and is refused as a bad
    // turn.
    if (const std::size_t sign = token.find('@'); sign != std::string_view::npos) {
        read.base = token.substr(0, sign);
        const std::string_view turn = token.substr(sign + 1);
        // The turn is compared as text, so "", "090" and "360" are bad turns too.
        if (turn == "0") {
            quarterTurns = 0;
        } else if (turn == "90") {
            quarterTurns = 1;
        } else if (turn == "180") {
            quarterTurns = 2;
        } else if (turn == "270") {
            quarterTurns = 3;
        } else {
            read.fault = TokenFault::BadTurn;
            return read;
        }
        // This applies to any accepted suffix, so ".@0" is refused although it would turn nothing.
        if (read.base == LevelFile::kEmptyToken) {
            read.fault = TokenFault::TurnedEmpty;
            return read;
        }
    }
    // The empty token has no table entry; without this return it would be reported as unknown.
    if (read.base == LevelFile::kEmptyToken) return read;
    const std::optional<int> tile = LevelFile::FindTile(tileSet, read.base);
    if (!tile) {
        read.fault = TokenFault::Unknown;
        return read;
    }
    read.word = Engine::TileCell::Make(static_cast<std::uint32_t>(*tile), 0, Engine::TileCell::QuarterTurnFlags(quarterTurns));
    return read;
}

// A position as errors report it: 1-based, with 0 for a part that does not apply. A default Place
// therefore stands for the file as a whole.
struct Place {
    int layer = 0, row = 0, column = 0;
};

// Reads a single text. The place of the start tile is kept across layers and is not reset, so a
// second Read on the same object would take its start tile for a duplicate.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // The noreturn attribute matters to the callers: code after a failed check relies on not being
    // reached, and the fault cases in ReadToken need no break.
    [[noreturn]] void Fail(const Place& at, std::string reason) const {
        throw LevelFileError(file_, at.layer, at.row, at.column, std::move(reason));
    }

    LevelFileData Read(std::string_view text) {
        Json root;
        try {
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            // A parse_error knows the byte where parsing stopped, from which the place in the text
            // is worked out. It derives from Json::exception, so its handler must stay ahead of
            // the general one.
            Fail({}, "not valid JSON (" + Engine::JsonTextPlace(text, e.byte) + ")");
        } catch (const Json::exception& e) {
            // A number out of range (1e400), anywhere in the text, members the loader ignores included.
            Fail({}, "not valid JSON: " + JsonReason(e));
        }
        if (!root.is_object()) Fail({}, "the file is not a JSON object");
        const auto layers = root.find("layers");
        if (layers == root.end() || !layers->is_array() || layers->empty())
            Fail({}, "\"layers\" must be a non-empty list of layers");
        // Checked before any layer is read, so an overlong list is refused without parsing its
        // contents.
        if (layers->size() > static_cast<std::size_t>(LevelFile::kMaxLayers))
            Fail({}, "the level has " + std::to_string(layers->size()) + " layers (at most " +
                         std::to_string(LevelFile::kMaxLayers) + ")");

        LevelFileData data;
        for (std::size_t i = 0; i < layers->size(); ++i) data.layers.push_back(ReadLayer((*layers)[i], static_cast<int>(i) + 1));

        // The reference stays valid because no layer is added after this point.
        const LevelFileLayer& first = data.layers.front();
        for (std::size_t i = 1; i < data.layers.size(); ++i) {
            const LevelFileLayer& layer = data.layers[i];
            // Each layer is already rectangular by now, so comparing two numbers is enough. A
            // first layer of 3 rows of 6 and a second of 3 rows of 5 fail at layer 2.
            if (layer.width != first.width || layer.height != first.height) {
                Fail({static_cast<int>(i) + 1, 0, 0},
                     "the layer has " + std::to_string(layer.height) + " rows of " + std::to_string(layer.width) +
                         " tokens, the first layer " + std::to_string(first.height) + " rows of " +
                         std::to_string(first.width));
            }
        }
        // This can only be decided once all layers are read, as the start may lie in any layer of
        // the main set or come from a listed cell. A level with teleporter layers alone always
        // ends here.
        if (!start_) Fail({}, "the level has no start tile (" + Quote(LevelFile::FindToken(LevelFile::kMainTileSet, kStartTile)) + ")");
        return data;
    }

private:
    // Checks the shape of the layer first, then splits all rows, then stores their words, and
    // applies the listed cells last. The index is 1-based and serves only error positions.
    LevelFileLayer ReadLayer(const Json& json, int index) {
        const Place layerPlace{index, 0, 0};
        if (!json.is_object()) Fail(layerPlace, "the layer is not a JSON object");
        // Refusing unknown members makes a misspelled "cells" an error instead of silently
        // dropping its tiles.
        for (const auto& [key, value] : json.items()) {
            if (key != "tileset" && key != "rows" && key != "cells")
                Fail(layerPlace, "unknown member " + Quote(key) + " (a layer has \"tileset\", \"rows\" and \"cells\")");
        }
        LevelFileLayer layer;
        const auto tileSet = json.find("tileset");
        if (tileSet == json.end() || !tileSet->is_string()) Fail(layerPlace, "\"tileset\" must name the layer's tile set");
        layer.tileSet = tileSet->get<std::string>();
        // An empty table is the sign of an unknown set, so a new tile set needs a table in Tokens
        // before a layer can name it.
        if (LevelFile::Tokens(layer.tileSet).empty())
            Fail(layerPlace, "unknown tile set " + Quote(layer.tileSet) + " (known: \"tileset\", \"teleport_tileset\")");

        const auto rows = json.find("rows");
        if (rows == json.end() || !rows->is_array() || rows->empty()) Fail(layerPlace, "\"rows\" must be a non-empty list of rows");
        if (rows->size() > static_cast<std::size_t>(LevelFile::kMaxSize))
            Fail(layerPlace, "the layer has " + std::to_string(rows->size()) + " rows (a level is at most " +
                                 std::to_string(LevelFile::kMaxSize) + " rows high)");
        layer.height = static_cast<int>(rows->size());
        std::vector<std::vector<std::string_view>> tokens;
        std::vector<std::string> texts;
        texts.reserve(rows->size());
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const Place rowPlace{index, static_cast<int>(r) + 1, 0};
            if (!(*rows)[r].is_string()) Fail(rowPlace, "the row is not a string");
            texts.push_back((*rows)[r].get<std::string>());
        }
        // Splitting waits until texts is complete, because the views in tokens point into its
        // strings and a growing vector could move short strings that hold their characters inline.
        // For the same reason texts must stay unchanged until the words are stored.
        for (std::size_t r = 0; r < texts.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            std::vector<std::string_view> rowTokens = SplitTokens(texts[r], LevelFile::kMaxSize);
            if (rowTokens.empty()) Fail({index, row, 0}, "the row has no tokens");
            // The message says "more than" because SplitTokens stopped counting at 257; the
            // reported column is the first one too many.
            if (rowTokens.size() > static_cast<std::size_t>(LevelFile::kMaxSize))
                Fail({index, row, LevelFile::kMaxSize + 1},
                     "the row has more than " + std::to_string(LevelFile::kMaxSize) + " tokens (a level is at most " +
                         std::to_string(LevelFile::kMaxSize) + " columns wide)");
            // The first row sets the width that the other rows are measured against.
            if (r == 0) layer.width = static_cast<int>(rowTokens.size());
            if (static_cast<int>(rowTokens.size()) != layer.width) {
                // Points at the first column where the two rows differ in length: with a width of
                // 6, a row of 4 tokens is reported at column 5 and a row of 8 at column 7.
                const int column = std::min(static_cast<int>(rowTokens.size()), layer.width) + 1;
                Fail({index, row, column}, "the row has " + std::to_string(rowTokens.size()) + " tokens, the first row " +
                                               std::to_string(layer.width));
            }
            tokens.push_back(std::move(rowTokens));
        }

        // The size limits cap this at 256 x 256, or 65536 words.
        layer.words.assign(static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height),
                           Engine::TileCell::kEmpty);
        for (int r = 0; r < layer.height; ++r) {
            for (int c = 0; c < layer.width; ++c) {
                const Place at{index, r + 1, c + 1};
                const std::uint32_t word = ReadToken(layer.tileSet, tokens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], at);
                Put(layer, r, c, word, at);
            }
        }

        // The rows must be stored by now, since ReadCell looks at the stored words to see whether
        // a position is free.
        if (const auto cells = json.find("cells"); cells != json.end()) {
            if (!cells->is_array()) Fail(layerPlace, "\"cells\" must be a list of cells");
            // The set is new for each layer, so the same row and column may be listed in several
            // layers.
            std::set<std::pair<int, int>> listed;
            for (std::size_t k = 0; k < cells->size(); ++k) ReadCell(layer, (*cells)[k], index, static_cast<int>(k), listed);
        }
        return layer;
    }

    // The word of a row token ("." is empty).
    std::uint32_t ReadToken(const std::string& tileSet, std::string_view token, const Place& at) const {
        const TokenRead read = ReadTokenWord(tileSet, token);
        switch (read.fault) {
            case TokenFault::None: break;
            case TokenFault::BadTurn:
                Fail(at, "bad turn in " + Quote(token) + " (a token may end in @0, @90, @180 or @270)");
            case TokenFault::TurnedEmpty: Fail(at, "an empty cell cannot be turned: " + Quote(token));
            case TokenFault::Unknown:
                // Names the token without its turn, so an unknown "Q@90" is reported as "Q".
                Fail(at, "unknown token " + Quote(read.base) + " for the tile set " + Quote(tileSet));
        }
        return read.word;
    }

    // Stores the word of row r, column c (0-based, rows from the top) and keeps count of start tiles.
    void Put(LevelFileLayer& layer, int r, int c, std::uint32_t word, const Place& at) {
        // Flips the row order from top first to bottom first: in a layer of 3 rows, row 0 goes to
        // y 2 and row 2 to y 0.
        const int y = layer.height - 1 - r;
        layer.words[static_cast<std::size_t>(y) * static_cast<std::size_t>(layer.width) + static_cast<std::size_t>(c)] = word;
        // The set is tested because tile ids repeat between sets: id 0 is a teleporter in the
        // other one. Only the tile id is compared, so a turned or flipped start counts as well.
        if (layer.tileSet == LevelFile::kMainTileSet && !Engine::TileCell::IsEmpty(word) &&
            static_cast<int>(Engine::TileCell::TileId(word)) == kStartTile) {
            if (start_) {
                Fail(at, "a second start tile (the first is at layer " + std::to_string(start_->layer) + ", row " +
                             std::to_string(start_->row) + ", column " + std::to_string(start_->column) + ")");
            }
            // Kept for the whole level, so a second start is caught in a later layer too and the
            // message can name the first.
            start_ = at;
        }
    }

    // Works from shape to position to content and stores the word only at the end. Until row and
    // column are known, errors can name just the layer, so the text carries the 0-based entry:
    // "cells[0]" is the first.
    void ReadCell(LevelFileLayer& layer, const Json& json, int index, int k, std::set<std::pair<int, int>>& listed) {
        const std::string name = "cells[" + std::to_string(k) + "]";
        const Place layerPlace{index, 0, 0};
        if (!json.is_object()) Fail(layerPlace, name + " is not a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (key != "row" && key != "column" && key != "token" && key != "tile" && key != "rotate_90" &&
                key != "flip_horizontal" && key != "flip_vertical") {
                Fail(layerPlace, name + ": unknown member " + Quote(key));
            }
        }
        // A missing member, a fraction and a number out of range all get the same message. The
        // range is tested on the 64-bit value, so the cast to int afterwards loses nothing.
        auto readIndex = [&](const char* key, int limit) {
            const auto it = json.find(key);
            const std::optional<std::int64_t> value = it == json.end() ? std::nullopt : WholeNumber(*it);
            if (!value || *value < 1 || *value > limit) {
                Fail(layerPlace, name + ": \"" + key + "\" must be a whole number from 1 to " + std::to_string(limit));
            }
            return static_cast<int>(*value);
        };
        const int row = readIndex("row", layer.height);
        const int column = readIndex("column", layer.width);
        const Place at{index, row, column};
        // Comes before the test for an empty position: the first listing has already stored its
        // word, so a repeat would otherwise be blamed on the rows.
        if (!listed.insert({row, column}).second) Fail(at, name + ": the cell is listed twice");
        // Row is 1-based here, so in a layer of 3 rows, row 1 is y 2, the same position Put
        // reaches from row - 1.
        const int y = layer.height - row;
        if (!Engine::TileCell::IsEmpty(layer.At(column - 1, y))) Fail(at, name + ": the cell is not \".\" in the rows");

        const auto token = json.find("token");
        const auto tile = json.find("tile");
        // Presence alone counts: a "token" next to "rotate_90": false is refused as well.
        const bool hasFlags = json.contains("rotate_90") || json.contains("flip_horizontal") || json.contains("flip_vertical");
        std::uint32_t word = Engine::TileCell::kEmpty;
        // The two tests are equal when both members are missing or both are given, so one
        // comparison covers both mistakes.
        if ((token == json.end()) == (tile == json.end())) Fail(at, name + ": give either \"token\" or \"tile\"");
        if (token != json.end()) {
            if (!token->is_string()) Fail(at, name + ": \"token\" must be a string");
            if (hasFlags) Fail(at, name + ": a \"token\" takes its turn from its suffix, not from flags");
            word = ReadToken(layer.tileSet, token->get<std::string>(), at);
            // ReadToken accepts "." because rows need it, but a listed cell has to place a tile.
            if (Engine::TileCell::IsEmpty(word)) Fail(at, name + ": the token is empty");
        } else {
            // Range-checked as a 64-bit value before any narrowing (4294967296 is no tile 0).
            const std::optional<std::int64_t> tileId = WholeNumber(*tile);
            // The order matters: the bound of 46 makes the cast to int lossless before the set
            // decides. Id 30 then passes for the main set and fails for the teleporters, which end
            // at 19.
            if (!tileId || *tileId < 0 || *tileId > kLargestTileId || !IsTileOfSet(layer.tileSet, static_cast<int>(*tileId)))
                Fail(at, name + ": \"tile\" is not a tile id of the tile set " + Quote(layer.tileSet));
            // A missing flag counts as false, while 1 or "true" is refused rather than converted.
            auto flag = [&](const char* key) {
                const auto it = json.find(key);
                if (it == json.end()) return false;
                if (!it->is_boolean()) Fail(at, name + ": \"" + key + "\" must be true or false");
                return it->get<bool>();
            };
            // The flags are independent bits, so any combination is allowed, unlike the suffix of
            // a token, which only gives quarter turns.
            std::uint32_t flags = 0;
            if (flag("rotate_90")) flags |= Engine::TileCell::kFlagRotate90;
            if (flag("flip_horizontal")) flags |= Engine::TileCell::kFlagFlipHorizontal;
            if (flag("flip_vertical")) flags |= Engine::TileCell::kFlagFlipVertical;
            word = Engine::TileCell::Make(static_cast<std::uint32_t>(*tileId), 0, flags);
        }
        // Goes through Put like the row tokens, so a start placed by a listed cell is counted too.
        Put(layer, row - 1, column - 1, word, at);
    }

    std::string file_;
    // Where the first start tile was found; empty until then.
    std::optional<Place> start_;
};

}  // namespace

// The base class is initialised first, so FormatMessage reads file and reason before the members
// below move them away.
LevelFileError::LevelFileError(std::string file, int layer, int row, int column, std::string reason)
    : std::runtime_error(FormatMessage(file, layer, row, column, reason)),
      file_(std::move(file)),
      layer_(layer),
      row_(row),
      column_(column),
      reason_(std::move(reason)) {}

std::uint32_t LevelFileLayer::At(int x, int y) const {
    // Positions outside the layer read as empty, so callers may probe neighbours of edge cells
    // without a check of their own.
    if (x < 0 || y < 0 || x >= width || y >= height) return Engine::TileCell::kEmpty;
    return words[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

namespace LevelFile {

std::string ResourcePath(int level) {
    // Sixteen characters hold any 32-bit int with its sign and terminator. The width of 3 is a
    // minimum: level 9 gives "Level010" and level 999 gives "Level1000".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level + 1);
    return "Prefabs/Levels/Level" + std::string(digits);
}

// The spans refer to constant tables that last as long as the program, so callers may keep them
// and the token texts.
std::span<const Token> Tokens(std::string_view tileSet) {
    if (tileSet == kMainTileSet) return kMainTokens;
    if (tileSet == kTeleportTileSet) return kTeleportTokens;
    return {};
}

// Matches the whole text and its case: in the main set "S" is the start and "s" the spring, while
// "#1" does not match "#10".
std::optional<int> FindTile(std::string_view tileSet, std::string_view token) {
    for (const Token& t : Tokens(tileSet))
        if (t.text == token) return t.tileId;
    return std::nullopt;
}

// A valid tile id may still have no token, as with 25 in the main set, so callers must expect an
// empty result.
std::string_view FindToken(std::string_view tileSet, int tileId) {
    for (const Token& t : Tokens(tileSet))
        if (t.tileId == tileId) return t.text;
    return {};
}

std::optional<std::uint32_t> TokenWord(std::string_view tileSet, std::string_view token) {
    // Uses the same reading as the level parser, so a token is accepted here exactly when it is
    // accepted in a row of that set.
    const TokenRead read = ReadTokenWord(tileSet, token);
    if (read.fault != TokenFault::None) return std::nullopt;
    return read.word;
}

LevelFileData Parse(std::string_view text, std::string_view file) {
    try {
        return Reader(std::string(file)).Read(text);
    } catch (const LevelFileError&) {
        // LevelFileError is itself a std::exception; without this handler the next one would wrap
        // it and lose its layer, row and column.
        throw;
    } catch (const std::exception& e) {
        // Nothing else may leave the loader: whatever went wrong is a fault of this file.
        throw LevelFileError(std::string(file), 0, 0, 0, "cannot be read: " + JsonReason(e));
    }
}

Engine::Object* BuildTemplate(const LevelFileData& data, std::string name) {
    Engine::Object* root = Engine::Object::Create(std::move(name));
    // Inactive before any component is added: a template takes no part in the scene.
    root->SetActive(false);
    root->AddComponent<Engine::TileLayerGroup>();
    for (std::size_t i = 0; i < data.layers.size(); ++i) {
        const LevelFileLayer& source = data.layers[i];
        Engine::Object* child = Engine::Object::Create("Layer " + std::to_string(i + 1) + " (" + source.tileSet + ")", root);
        auto& layer = child->AddComponent<Engine::TileLayer>(source.tileSet);
        // The bounds are inclusive: a layer of 6 by 3 cells spans (0, 0) to (5, 2).
        layer.SetGridBounds(0, 0, source.width - 1, source.height - 1);
        // No flip is needed here, because Put has already stored the rows from the bottom up.
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) layer.SetCell(x, y, source.At(x, y));
    }
    root->AddComponent<TileMap>();
    return root;
}

Engine::Object* LoadLevelTemplate(std::string_view path, std::string* error) {
    // The name with its extension is used for messages; the resource calls below take the path
    // without it.
    const std::string file = std::string(path) + ".json";
    // Each failing branch returns through here, so logging, the optional error text and the null
    // result stay together. On success the caller's error string is left untouched.
    auto fail = [&](const std::string& message) -> Engine::Object* {
        Engine::Log::Error("Level template: " + message);
        if (error) *error = message;
        return nullptr;
    };
    // Comes before any lookup, so a path that is refused here is not resolved or opened.
    if (!Engine::Resources::IsSafePath(path)) return fail(file + ": not a resource path");
    if (!Engine::Resources::Resolve(path, {".json"}))
        return fail(file + ": no such file under " + Engine::Resources::Root().string());
    std::optional<std::string> text;
    try {
        // Reading can fail in two ways, by a TextFileError or by an empty result, and both are
        // handled so that text holds a value before it is parsed.
        text = Engine::Resources::ReadText(path);
    } catch (const Engine::TextFileError& e) {
        return fail(file + ": the file cannot be read: " + e.what());
    }
    if (!text) return fail(file + ": the file cannot be read");
    try {
        const LevelFileData data = Parse(*text, file);
        // The root takes the last part of the path as its name: "Prefabs/Levels/Level001" gives
        // "Level001".
        return BuildTemplate(data, std::filesystem::path(std::string(path)).filename().string());
    } catch (const LevelFileError& e) {
        // The message of a LevelFileError already begins with the file name, so it is passed on as
        // it is; the handler below has to add the name.
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(file + ": the level cannot be built: " + e.what());
    }
}

void RegisterTileSets() {
    Engine::TileSetDef main;
    main.picture = "Images/Tiles/main";
    main.tileSize = 64;
    for (const Token& token : kMainTokens) {
        const auto type = static_cast<TileType>(token.tileId);
        // Colliders follow from the first character of a token, so a new main token that starts
        // with "#", "^", "T" or "V" becomes a solid box without further changes.
        const bool wall = token.text.starts_with("#");
        const bool spike = token.text.starts_with("^");
        const bool trapBase = token.text.starts_with("T") || token.text.starts_with("V");
        // The hubs are picked by tile type, since their tokens, ")" and "(", share no prefix.
        const bool hub = type == TileType::Rotator_Clockwise || type == TileType::Rotator_CounterClockwise;
        if (wall || spike || trapBase || hub)
            main.SetCollider(static_cast<std::uint32_t>(token.tileId), Engine::TileColliderKind::Box);
    }
    Engine::TileSets::Register(std::string(kMainTileSet), std::move(main));

    // No collider is set for this set, so its definition carries only the picture and the tile
    // size.
    Engine::TileSetDef teleport;
    teleport.picture = "Images/Tiles/teleport";
    teleport.tileSize = 64;
    Engine::TileSets::Register(std::string(kTeleportTileSet), std::move(teleport));
}

}  // namespace LevelFile

}  // namespace Ruskel
