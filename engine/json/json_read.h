#pragma once
// Strict reading of stored JSON. nlohmann's get<int>() accepts true and 1.5 and wraps 2^32 to 0; these
// getters answer false instead and leave the destination untouched, so a field that is missing or of the
// wrong type keeps its default and the rest of the record still loads:
//
//     void from_json(const Engine::Json& j, Progress& p) {
//         Engine::ReadField(j, "coins", p.coins);
//         Engine::ReadList(j, "solved", p.solved);
//     }
//
// Numbers: integer destinations take integers in range and whole floats in range (2.0 reads as 2); a
// fractional or out-of-range number, a bool or a string is refused. double takes any finite number, float
// any finite number within float's range.
// Records: a class type with a from_json(const Json&, T&) found by argument-dependent lookup is read through
// it when the value is an object. Other types can join by declaring TryGet(const Json&, T&) in their own
// namespace.
#include "engine/json/json.h"
#include "engine/json/json_enum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

bool TryGet(const Json& value, bool& out);
bool TryGet(const Json& value, int& out);
bool TryGet(const Json& value, std::int64_t& out);
bool TryGet(const Json& value, std::uint32_t& out);
bool TryGet(const Json& value, double& out);
bool TryGet(const Json& value, float& out);
bool TryGet(const Json& value, std::string& out);
// Any value (a nested document kept as is).
inline bool TryGet(const Json& value, Json& out) {
    out = value;
    return true;
}

// An enum is its underlying integer, strictly (any value of the underlying type is accepted).
template <class E>
    requires std::is_enum_v<E>
bool TryGet(const Json& value, E& out) {
    using Underlying = std::underlying_type_t<E>;
    std::int64_t number = 0;
    if (!TryGet(value, number) || !std::in_range<Underlying>(number)) return false;
    out = static_cast<E>(number);
    return true;
}

// An enum number that must be one of the members named in `names`.
template <class E>
    requires std::is_enum_v<E>
bool TryGet(const Json& value, E& out, EnumNames<std::type_identity_t<E>> names) {
    E read{};
    if (!TryGet(value, read) || !EnumToName(read, names)) return false;
    out = read;
    return true;
}

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(const Json& j, T& t) { from_json(j, t); };

// A record read by its own from_json, which keeps defaults for what it cannot read.
template <JsonRecord T>
bool TryGet(const Json& value, T& out) {
    if (!value.is_object()) return false;
    from_json(value, out);
    return true;
}

// Lists and string-keyed maps. When `value` has the right kind, `out` is replaced by the elements that read
// (a bad element is skipped, the others kept) and the answer is true only if none was skipped. Otherwise
// `out` is untouched and the answer is false. Positional data (one entry per level, ...) belongs in an
// object keyed by name, since a skipped element shifts the ones after it.
template <class T, class... Extra>
bool TryGetList(const Json& value, std::vector<T>& out, const Extra&... extra) {
    if (!value.is_array()) return false;
    std::vector<T> read;
    read.reserve(value.size());
    bool all = true;
    for (const Json& element : value) {
        T item{};
        if (TryGet(element, item, extra...)) {
            read.push_back(std::move(item));
        } else {
            all = false;
        }
    }
    out = std::move(read);
    return all;
}

// `Map` is std::map / std::unordered_map keyed by std::string, or a std::vector of (std::string, T) pairs
// when the order of the object must be kept.
template <class Map, class... Extra>
bool TryGetMap(const Json& value, Map& out, const Extra&... extra) {
    if (!value.is_object()) return false;
    Map read;
    bool all = true;
    for (const auto& [key, element] : value.items()) {
        typename Map::value_type::second_type item{};
        if (!TryGet(element, item, extra...)) {
            all = false;
        } else if constexpr (requires { read.emplace_back(key, std::move(item)); }) {
            read.emplace_back(key, std::move(item));
        } else {
            read.insert_or_assign(key, std::move(item));
        }
    }
    out = std::move(read);
    return all;
}

// An object keyed by member names (written by EnumKeyedObject); unknown names and unreadable values are
// skipped as above.
template <class Map, class... Extra>
bool TryGetEnumKeyed(const Json& value, EnumNames<typename Map::key_type> names, Map& out, const Extra&... extra) {
    if (!value.is_object()) return false;
    Map read;
    bool all = true;
    for (const auto& [key, element] : value.items()) {
        auto member = EnumFromName(key, names);
        typename Map::mapped_type item{};
        if (member && TryGet(element, item, extra...)) {
            read.insert_or_assign(*member, std::move(item));
        } else {
            all = false;
        }
    }
    out = std::move(read);
    return all;
}

// The member `key` of `object`, or nullptr when `object` is not an object or has no such member.
inline const Json* FindField(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Field forms of the getters above: false (and `out` untouched) when the field is missing or `object` is not
// an object. Extra arguments go to the element getter (e.g. an enum name table).
template <class T, class... Extra>
bool ReadField(const Json& object, std::string_view key, T& out, const Extra&... extra) {
    const Json* field = FindField(object, key);
    return field != nullptr && TryGet(*field, out, extra...);
}

template <class T, class... Extra>
bool ReadList(const Json& object, std::string_view key, std::vector<T>& out, const Extra&... extra) {
    const Json* field = FindField(object, key);
    return field != nullptr && TryGetList(*field, out, extra...);
}

template <class Map, class... Extra>
bool ReadMap(const Json& object, std::string_view key, Map& out, const Extra&... extra) {
    const Json* field = FindField(object, key);
    return field != nullptr && TryGetMap(*field, out, extra...);
}

template <class Map, class... Extra>
bool ReadEnumKeyed(const Json& object, std::string_view key, EnumNames<typename Map::key_type> names, Map& out,
                   const Extra&... extra) {
    const Json* field = FindField(object, key);
    return field != nullptr && TryGetEnumKeyed(*field, names, out, extra...);
}

// A string-keyed map as an object in the container's order (a vector of pairs keeps insertion order;
// nlohmann would write such a vector as an array of arrays).
template <class Map>
Json StringKeyedObject(const Map& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

}  // namespace Engine
