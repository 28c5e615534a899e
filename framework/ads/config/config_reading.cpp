#include "framework/ads/config/config_reading.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Ovra::Internal::AdsConfigReading {

namespace {

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

const Engine::Json& Require(const Engine::Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::out_of_range("ads config: missing key " + Quoted(key));
    return *found;
}

const Engine::Json& RequireObject(const Engine::Json& value, std::string_view what) {
    if (!value.is_object()) throw std::invalid_argument("ads config: " + std::string(what) + " must be an object");
    return value;
}

std::string StringOrNull(const Engine::Json& value, std::string_view key) {
    if (value.is_null()) return {};
    if (!value.is_string()) throw std::invalid_argument("ads config: " + Quoted(key) + " must be a string or null");
    return value.get<std::string>();
}

std::int32_t Int32(const Engine::Json& value, std::string_view key) {
    const auto fail = [&] {
        return std::invalid_argument("ads config: " + Quoted(key) + " must be a 32-bit integer");
    };
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) throw fail();
        return static_cast<std::int32_t>(n);
    }
    if (!value.is_number_integer()) throw fail();
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) throw fail();
    return static_cast<std::int32_t>(n);
}

float Number(const Engine::Json& value, std::string_view key) {
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.empty()) {
            char* end = nullptr;
            errno = 0;
            const double n = std::strtod(text.c_str(), &end);
            if (end == text.c_str() + text.size() && errno == 0) return static_cast<float>(n);
        }
    }
    throw std::invalid_argument("ads config: " + Quoted(key) + " is not a number: " + value.dump());
}

}  // namespace Ovra::Internal::AdsConfigReading
