/*
 * Reads single JSON values into C++ variables without converting between kinds: a string never
 * becomes a number, nor a number a bool. Each reader answers false on a mismatch and writes its
 * output only on success, so a default already stored there survives. The integer overloads share
 * one template, and the float reader builds on the double one.
 */
#include "engine/json/json_read.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

template <class I>
bool TryGetInteger(const Json& value, I& out) {
    // Must come before the is_number_integer test, which is also true for unsigned values; reading
    // those as signed would turn numbers above INT64_MAX negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<Json::number_unsigned_t>();
        if (!std::in_range<I>(number)) return false;
        out = static_cast<I>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<Json::number_integer_t>();
        if (!std::in_range<I>(number)) return false;
        out = static_cast<I>(number);
        return true;
    }
    if (value.is_number_float()) {
        const double number = value.get<Json::number_float_t>();
        // Whole doubles count as integers: 3.0 reads as 3, while 3.5 is refused.
        if (!std::isfinite(number) || number != std::trunc(number)) return false;
        // Bounds as exact powers of two: (double)INT64_MAX rounds up to 2^63, which is out of range.
        const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double lowest = std::is_signed_v<I> ? -limit : 0.0;
        // For int the limit is 2^31, so -2147483648.0 passes and 2147483648.0 does not. The check
        // must precede the cast, which is undefined for values out of range.
        if (number < lowest || number >= limit) return false;
        out = static_cast<I>(number);
        return true;
    }
    return false;
}

}  // namespace

bool TryGet(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool TryGet(const Json& value, int& out) { return TryGetInteger(value, out); }
bool TryGet(const Json& value, std::int64_t& out) { return TryGetInteger(value, out); }
bool TryGet(const Json& value, std::uint32_t& out) { return TryGetInteger(value, out); }

bool TryGet(const Json& value, double& out) {
    double number = 0.0;
    if (value.is_number_unsigned()) {
        number = static_cast<double>(value.get<Json::number_unsigned_t>());
    } else if (value.is_number_integer()) {
        // Integers beyond 2^53 may be rounded: 9007199254740993 arrives as 9007199254740992.
        number = static_cast<double>(value.get<Json::number_integer_t>());
    } else if (value.is_number_float()) {
        number = value.get<Json::number_float_t>();
        if (!std::isfinite(number)) return false;
    } else {
        return false;
    }
    out = number;
    return true;
}

bool TryGet(const Json& value, float& out) {
    double number = 0.0;
    // Refuses magnitudes a float cannot hold, such as 1e39; digits beyond float precision are
    // merely rounded.
    if (!TryGet(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

bool TryGet(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
    return true;
}

}  // namespace Engine
