#pragma once
// Reading the values of the ads configuration. The configuration has no error texts of its own
// beyond naming where a value is: a missing required key throws std::out_of_range, a value of the wrong
// kind std::invalid_argument (parse time); a number that cannot be read throws std::invalid_argument when
// the cooldown or the retry that needs it is made (build time).
//
// The field readers name the field (`"interval" is not a number: "abc"`); Within() puts the entry in
// front (`ads[1] ("interstitial"): "interval" ...`), and the managers of the networks and the ads put
// "ads config: " in front of that.
#include <cstdint>
#include <stdexcept>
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
// A finite number that fits in a float, or a text that is a number: decimal digits with an optional sign
// and an optional fraction ("30", "-1.5"); std::invalid_argument otherwise (" 30", "0x1E", "nan", "inf",
// "1e3").
float Number(const Engine::Json& value, std::string_view key);

// How an entry of a list is named: `networks[0] ("host_ads")`, `ads[1] ("interstitial")`, or `ads[2]`
// when the entry has no text under `idKey`.
std::string EntryName(std::string_view list, std::size_t index, const Engine::Json& entry, std::string_view idKey);

// Runs `read`; a std::out_of_range or std::invalid_argument it throws is thrown again, of the same kind,
// with `where` in front ("instance" and "[1]" give "instance[1]: missing key ...").
template <class Read>
decltype(auto) Within(std::string_view where, Read&& read) {
    const auto placed = [where](const std::exception& error) {
        const std::string_view inner = error.what();
        return std::string(where) + (inner.starts_with("[") ? "" : ": ") + std::string(inner);
    };
    try {
        return read();
    } catch (const std::out_of_range& error) {
        throw std::out_of_range(placed(error));
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(placed(error));
    }
}

}  // namespace Ovra::Internal::AdsConfigReading
