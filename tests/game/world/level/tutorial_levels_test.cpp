// The shipped in-game tutorial steps against the shipped levels: each step is shown on the level where
// the mechanic it explains first appears (the level has its tiles, no earlier level has them).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/tilemap/tile_cell.h"
#include "game/services/config_source.h"
#include "game/services/tutorial_config.h"
#include "game/world/level/level_file.h"

namespace Ruskel {
namespace {

// The tokens of the main tile set that each step is about.
const std::map<std::string, std::set<std::string>>& Mechanics() {
    static const std::map<std::string, std::set<std::string>> mechanics{
        {"swipe_to_move", {"S"}},
        {"reach_the_exit", {"E"}},
        {"collect_stars", {"*"}},
        {"avoid_spikes",
         {"^", "^1", "^2", "^3", "^4", "T0010", "T0011", "T1010", "T1011", "T1111", "V0010", "V0011", "V1010",
          "V1011"}},
    };
    return mechanics;
}

// The main tile set's tokens a level uses (turns aside); nullopt when there is no such level.
std::optional<std::set<std::string>> LevelTokens(int level) {
    const std::string path = LevelFile::ResourcePath(level);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    std::set<std::string> tokens;
    for (const LevelFileLayer& layer : LevelFile::Parse(*text, path).layers) {
        if (layer.tileSet != LevelFile::kMainTileSet) continue;
        for (const std::uint32_t word : layer.words) {
            if (Engine::TileCell::IsEmpty(word)) continue;
            const int id = static_cast<int>(Engine::TileCell::TileId(word));
            tokens.emplace(LevelFile::FindToken(LevelFile::kMainTileSet, id));
        }
    }
    return tokens;
}

bool Has(const std::set<std::string>& tokens, const std::set<std::string>& mechanic) {
    for (const std::string& token : mechanic)
        if (tokens.contains(token)) return true;
    return false;
}

TEST(ShippedTutorials, EachStepShowsOnTheLevelWhereItsMechanicFirstAppears) {
    const TutorialConfig config =
        ParseTutorialConfig(LoadPackagedConfig("Configs/tutorial_config"), "Configs/tutorial_config");
    std::map<int, std::set<std::string>> levels;
    for (int level = 0;; ++level) {
        std::optional<std::set<std::string>> tokens = LevelTokens(level);
        if (!tokens) break;
        levels.emplace(level, std::move(*tokens));
    }
    ASSERT_GE(levels.size(), 10u);
    std::set<std::string> shown;
    for (const auto& [key, steps] : config.levels) {
        const int level = std::stoi(key.substr(std::string_view("level_").size()));
        ASSERT_TRUE(levels.contains(level)) << key << " names no shipped level";
        for (const std::string& step : steps) {
            SCOPED_TRACE(key + " " + step);
            EXPECT_TRUE(shown.insert(step).second) << "shown twice";
            const auto mechanic = Mechanics().find(step);
            ASSERT_NE(mechanic, Mechanics().end()) << "a step whose tiles this test does not know";
            EXPECT_TRUE(Has(levels.at(level), mechanic->second)) << "the level has none of its tiles";
            for (int earlier = 0; earlier < level; ++earlier)
                EXPECT_FALSE(Has(levels.at(earlier), mechanic->second)) << "level_" << earlier << " has them first";
        }
    }
    // Every mechanic with a step is explained somewhere.
    for (const auto& [step, tokens] : Mechanics()) EXPECT_TRUE(shown.contains(step)) << step;
}

}  // namespace
}  // namespace Ruskel
