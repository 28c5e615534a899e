#pragma once
// The tutorial flags stored under "tutorial_manager": {"tutorial":{"game_controller":false}}.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace Ruskel {

struct TutorialData {
    static constexpr std::string_view Key = "tutorial_manager";

    // Flag key to done, in stored order.
    std::vector<std::pair<std::string, bool>> tutorial{{"game_controller", false}};
};

void to_json(Engine::Json& json, const TutorialData& data);
void from_json(const Engine::Json& json, TutorialData& data);

}  // namespace Ruskel
