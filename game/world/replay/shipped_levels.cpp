/*
 * Collects matching level files from the resource folder, reads each into memory and returns them
 * sorted.
 */
#include "game/world/replay/shipped_levels.h"

#include <algorithm>
#include <regex>
#include <system_error>

#include "engine/core/resources.h"
#include "engine/util/text_file.h"

namespace Ruskel::Replay {

std::vector<ShippedLevel> ShippedLevels() {
    static const std::regex kName(R"(Level\d{3}\.json)");
    std::vector<ShippedLevel> levels;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Resources::Root() / "Prefabs" / "Levels", error)) {
        // The whole name must match: "Level007.json" passes, "Level7.json" does not.
        if (!entry.is_regular_file() || !std::regex_match(entry.path().filename().string(), kName)) continue;
        levels.push_back({entry.path(), Engine::ReadTextFile(entry.path())});
    }
    // Directory iteration has no specified order.
    std::sort(levels.begin(), levels.end(), [](const ShippedLevel& a, const ShippedLevel& b) { return a.file < b.file; });
    return levels;
}

}  // namespace Ruskel::Replay
