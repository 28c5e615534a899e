/*
 * Walks the parsed tree once and copies each level's step names into the result, stopping at the
 * first bad step.
 */
#include "game/services/tutorial_config.h"

#include "game/services/config_node.h"

namespace Ruskel {

TutorialConfig ParseTutorialConfig(std::string_view text, std::string source) {
    const ConfigNode top = ConfigNode::Parse(text, std::move(source));
    TutorialConfig config;
    for (const auto& [key, steps] : top.Field("levels").Members()) {
        std::vector<std::string> names;
        for (const ConfigNode& step : steps.Elements()) {
            names.push_back(step.String());
            // The name is checked after it was stored, but Fail throws, so a half-filled config
            // never reaches the caller.
            if (names.back().empty()) step.Fail("must not be empty");
        }
        config.levels.emplace_back(key, std::move(names));
    }
    return config;
}

}  // namespace Ruskel
