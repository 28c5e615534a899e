#pragma once
// The kinds of local notification the game sends; a notification's intent data is its kind's number in
// decimal ("1" for Chest).
#include <array>

#include "engine/json/json_enum.h"

namespace Ruskel {

enum class NotifyType : int {
    FullEnergy = 0,
    Chest = 1,
    Inactive3Days = 2,
    Inactive7Days = 3,
};

inline constexpr std::array<NotifyType, 4> kAllNotifyTypes = {NotifyType::FullEnergy, NotifyType::Chest,
                                                              NotifyType::Inactive3Days, NotifyType::Inactive7Days};

inline constexpr Engine::EnumName<NotifyType> kNotifyTypeNames[] = {
    {NotifyType::FullEnergy, "FullEnergy"},
    {NotifyType::Chest, "Chest"},
    {NotifyType::Inactive3Days, "Inactive3Days"},
    {NotifyType::Inactive7Days, "Inactive7Days"},
};

}  // namespace Ruskel
