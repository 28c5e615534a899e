/*
 * Turns the JSON text of a tile set into a TileSetDef, or into a one-line reason why it cannot.
 * ParseTileSet parses the text, then Read walks the keys and hands each collider list to ReadIds,
 * which fills the table through SetCollider. The first problem stops the work, and the half-filled
 * definition is dropped.
 */
#include "engine/tilemap/tile_set.h"

#include <set>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/tilemap/tile_cell.h"

namespace Engine {

// Setting id 8 on an empty table grows it to 9 entries, with None for ids 0 to 7. None for an id
// past the end changes nothing, as ColliderOf already answers None there.
void TileSetDef::SetCollider(std::uint32_t tileId, TileColliderKind kind) {
    // This also caps the table at 65535 entries and keeps tileId + 1 from wrapping to 0.
    if (tileId >= TileCell::kNoTile) return;
    if (tileId >= colliders.size()) {
        if (kind == TileColliderKind::None) return;
        colliders.resize(tileId + 1, TileColliderKind::None);
    }
    colliders[tileId] = kind;
}

namespace {

// The result is false in every case, so callers can report and return in one statement; a null
// `error` drops the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// `seen` is shared by the box and trigger lists, so an id named in both fails just like one
// repeated within a list.
bool ReadIds(const Json& list, const char* kind, TileColliderKind value, std::set<std::uint32_t>& seen,
             TileSetDef& def, std::string* error) {
    if (!list.is_array()) return Fail(error, std::string("\"colliders\".\"") + kind + "\" is not a list");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::uint32_t id = 0;
        if (!TryGet(list[i], id) || id >= TileCell::kNoTile)
            return Fail(error, std::string("\"colliders\".\"") + kind + "\"[" + std::to_string(i) +
                                   "] is not a tile id from 0 to 65534");
        if (!seen.insert(id).second)
            return Fail(error, "tile id " + std::to_string(id) + " is listed twice in \"colliders\"");
        def.SetCollider(id, value);
    }
    return true;
}

bool Read(const Json& root, TileSetDef& def, std::string* error) {
    if (!root.is_object()) return Fail(error, "not a JSON object");
    for (const auto& [key, value] : root.items()) {
        if (key == "picture") {
            if (!TryGet(value, def.picture)) return Fail(error, "\"picture\" is not a text");
        } else if (key == "tile_size") {
            if (!TryGet(value, def.tileSize) || def.tileSize <= 0)
                return Fail(error, "\"tile_size\" is not a positive whole number");
        } else if (key == "colliders") {
            if (!value.is_object()) return Fail(error, "\"colliders\" is not an object");
            std::set<std::uint32_t> seen;
            for (const auto& [kind, ids] : value.items()) {
                if (kind == "box") {
                    if (!ReadIds(ids, "box", TileColliderKind::Box, seen, def, error)) return false;
                } else if (kind == "trigger") {
                    if (!ReadIds(ids, "trigger", TileColliderKind::Trigger, seen, def, error)) return false;
                } else {
                    return Fail(error, "unknown collider kind \"" + kind + "\" (box, trigger)");
                }
            }
        } else {
            return Fail(error, "unknown key \"" + key + "\"");
        }
    }
    // Checked after the loop because "tile_size" may come after "picture" in the text.
    if (!def.picture.empty() && def.tileSize <= 0) return Fail(error, "\"tile_size\" is missing");
    return true;
}

}  // namespace

std::optional<TileSetDef> ParseTileSet(std::string_view text, std::string* error) {
    Json root;
    try {
        root = ParseJsonText(text);
    } catch (const JsonTextError& e) {
        Fail(error, e.what());
        return std::nullopt;
    }
    TileSetDef def;
    if (!Read(root, def, error)) return std::nullopt;
    return def;
}

}  // namespace Engine
