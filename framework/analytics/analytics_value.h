#pragma once
// Analytics parameters: an ordered map of named values. A value is a text, a whole number, a decimal,
// a boolean, or none. Order is insertion order; setting a key again replaces its value in place.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ovra {

// Other integer types (unsigned, size_t) do not convert implicitly: cast them to std::int64_t.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value written as text: texts unchanged, numbers in decimal (decimals with the shortest digits
// that read back), booleans "true"/"false", none as "".
std::string AnalyticsValueToText(const AnalyticsValue& value);

class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    void Set(std::string key, AnalyticsValue value);
    // The value under the key, or nullptr.
    const AnalyticsValue* Find(std::string_view key) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Ovra
