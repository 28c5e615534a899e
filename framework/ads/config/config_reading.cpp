#include "framework/ads/config/config_reading.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Ovra::Internal::AdsConfigReading {

namespace {

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional sign and an optional fraction of at least one digit.
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == integerStart) return false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == fractionStart) return false;
    }
    return i == text.size();
}

bool FitsInFloat(double n) { return std::isfinite(n) && std::abs(n) <= std::numeric_limits<float>::max(); }

}  // namespace

const Engine::Json& Require(const Engine::Json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) throw std::out_of_range("missing key " + Quoted(key));
    return *found;
}

const Engine::Json& RequireObject(const Engine::Json& value, std::string_view what) {
    if (!value.is_object()) throw std::invalid_argument(std::string(what) + " must be an object");
    return value;
}

std::string StringOrNull(const Engine::Json& value, std::string_view key) {
    if (value.is_null()) return {};
    if (!value.is_string()) throw std::invalid_argument(Quoted(key) + " must be a string or null");
    return value.get<std::string>();
}

std::int32_t Int32(const Engine::Json& value, std::string_view key) {
    const auto fail = [&] { return std::invalid_argument(Quoted(key) + " must be a 32-bit integer"); };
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
    if (value.is_number()) {
        const auto n = value.get<double>();
        if (FitsInFloat(n)) return static_cast<float>(n);
    } else if (value.is_string()) {
        std::string_view text = value.get_ref<const std::string&>();
        if (IsNumberText(text)) {
            if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
            double n = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (error == std::errc() && end == text.data() + text.size() && FitsInFloat(n)) {
                return static_cast<float>(n);
            }
        }
    }
    throw std::invalid_argument(Quoted(key) + " is not a number: " +
                                value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace));
}

std::string EntryName(std::string_view list, std::size_t index, const Engine::Json& entry, std::string_view idKey) {
    std::string name = std::string(list) + "[" + std::to_string(index) + "]";
    if (entry.is_object()) {
        if (const auto id = entry.find(idKey); id != entry.end() && id->is_string()) {
            name += " (" + id->dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + ")";
        }
    }
    return name;
}

}  // namespace Ovra::Internal::AdsConfigReading
