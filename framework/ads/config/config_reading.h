#pragma once
// Reading the values of the ads configuration. The configuration has no error texts of its own
// beyond naming the key: a missing required key throws std::out_of_range, a value of the wrong kind
// std::invalid_argument (parse time); a number that cannot be read throws std::invalid_argument when
// the cooldown or the retry that needs it is made (build time).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace Ovra::Internal::AdsConfigReading {

// The value under the key of the object; std::out_of_range "missing key ..." when absent.
const Engine::Json& Require(const Engine::Json& object, std::string_view key);
// The object itself; std::invalid_argument naming `what` when it is not an object.
const Engine::Json& RequireObject(const Engine::Json& value, std::string_view what);
// A string, or "" for null; std::invalid_argument for any other kind.
std::string StringOrNull(const Engine::Json& value, std::string_view key);
// An integer without fraction or exponent that fits in 32 bits; std::invalid_argument otherwise.
std::int32_t Int32(const Engine::Json& value, std::string_view key);
// A number, or a text that holds exactly a number; std::invalid_argument otherwise.
float Number(const Engine::Json& value, std::string_view key);

}  // namespace Ovra::Internal::AdsConfigReading
