#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ovra::Internal {

// The payload of a bridge ad's failure callbacks (_onFailedToLoad_, _onFailedToShow_): the JSON object
// {"code": integer, "message": string or null}.
struct AdErrorPayload {
    std::int32_t code = 0;
    std::string message;  // "" for null
};

// nullopt unless the text is a JSON object with both keys, "code" a whole number in the 32-bit range
// and "message" a string or null.
std::optional<AdErrorPayload> ReadAdErrorPayload(std::string_view text);

}  // namespace Ovra::Internal
