#pragma once
// The in-game tutorials of "Configs/tutorial_config": for a level, the names of the tutorial steps shown
// when it starts, in order (each names a screen template under "Prefabs/Tutorials/"):
// {"levels":{"level_0":["swipe_to_move","reach_the_exit"]}}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ruskel {

struct TutorialConfig {
    // Keyed by "level_{0}" with the zero-based level, in text order.
    std::vector<std::pair<std::string, std::vector<std::string>>> levels;
};

// `levels` is required; each member must be an array of non-empty step names. Throws ConfigError naming
// `source` and the field.
TutorialConfig ParseTutorialConfig(std::string_view text, std::string source);

}  // namespace Ruskel
