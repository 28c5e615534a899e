#pragma once
// Configuration values by key: 64-bit integers and texts (the game keeps the JSON texts of its balance
// tables under such keys). Answers from the game's defaults until the remote-configuration backend is set
// up, then from the backend.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/service.h"

namespace Ovra {

struct IRemoteConfigManager : virtual IService {
    static constexpr std::string_view ServiceName = "OvraIRemoteConfigManager";

    // The integer under the key. Throws std::out_of_range for a key without a value and
    // std::invalid_argument when the value is a text.
    virtual std::int64_t GetLong(std::string_view key) = 0;
    // The text under the key. Throws std::out_of_range for a key without a value and
    // std::invalid_argument when the value is an integer.
    virtual std::string GetString(std::string_view key) = 0;
};

}  // namespace Ovra
