#pragma once
#include <string_view>

#include "engine/json/json_enum.h"

namespace Ruskel {

// The tutorials whose completion is kept across runs.
enum class TutorialType : int {
    GameController = 0,
};

// The key of each tutorial's flag in the stored record.
inline constexpr Engine::EnumName<TutorialType> kTutorialFlagKeys[] = {
    {TutorialType::GameController, "game_controller"},
};

}  // namespace Ruskel
