/*
 * Keeps parameters in a flat list searched from the front, and writes single values as text. Set
 * holds each key to one entry, which lets Find stop at the first match. The text conversion
 * chooses its branch from the type the variant holds.
 */
#include "framework/analytics/analytics_value.h"

#include <charconv>
#include <system_error>
#include <type_traits>

namespace Ovra {
namespace {

// Works in the value's own type: 0.1f gives "0.1", while widening it to double first would give
// "0.10000000149011612".
template <class F>
std::string Shortest(F value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return {};
    return std::string(buffer, end);
}

}  // namespace

std::string AnalyticsValueToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_floating_point_v<V>) {
                return Shortest(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries) {
    // Going through Set folds repeated keys: a=1, b=2, a=3 ends as a=3, b=2, with a still first.
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticsParameters::Set(std::string key, AnalyticsValue value) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

}  // namespace Ovra
