#pragma once
// TileSets: the tile set definitions tile layers name, registered by name. Global, main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/tilemap/tile_set.h"

namespace Engine {

class TileSets {
public:
    // Registers (or replaces) the definition of `name`. Layers read it at their next refresh.
    static void Register(std::string name, TileSetDef def);
    // The definition registered under `name`, or nullptr.
    static std::shared_ptr<const TileSetDef> Find(std::string_view name);
    // Reads the JSON resource at `path` (see tile_set.h for its form) and registers it under `name`.
    // A missing or malformed file registers nothing, logs an error naming the path and answers false.
    static bool Load(std::string name, std::string_view path);
    static void Unregister(std::string_view name);
    // Forgets every definition (tests).
    static void Clear();
};

}  // namespace Engine
