/*
 * Keeps one process-wide map from names to immutable tile set definitions. Load reads and parses a
 * resource, then stores it through Register; Find hands out shared ownership of an entry.
 */
#include "engine/tilemap/tile_sets.h"

#include <map>

#include "engine/core/resources.h"
#include "engine/log/log.h"

namespace Engine {

namespace {

// Built on first use, so it does not depend on static initialisation order; std::less<> lets find
// take a string_view without making a string.
std::map<std::string, std::shared_ptr<const TileSetDef>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const TileSetDef>, std::less<>> registry;
    return registry;
}

}  // namespace

// Replacing swaps the pointer in the map, so a definition handed out earlier stays alive and
// unchanged for its holders.
void TileSets::Register(std::string name, TileSetDef def) {
    Registry()[std::move(name)] = std::make_shared<const TileSetDef>(std::move(def));
}

std::shared_ptr<const TileSetDef> TileSets::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Registering comes last, so a failed reload leaves the earlier definition in place.
bool TileSets::Load(std::string name, std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Tile set \"" + name + "\": cannot read " + std::string(path));
        return false;
    }
    std::string error;
    auto def = ParseTileSet(*text, &error);
    if (!def) {
        Log::Error("Tile set \"" + name + "\" in " + std::string(path) + ": " + error);
        return false;
    }
    Register(std::move(name), std::move(*def));
    return true;
}

void TileSets::Unregister(std::string_view name) {
    auto& registry = Registry();
    if (auto it = registry.find(name); it != registry.end()) registry.erase(it);
}

void TileSets::Clear() { Registry().clear(); }

}  // namespace Engine
