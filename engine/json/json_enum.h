#pragma once
// Enums in stored JSON. A plain enum field is written as its number (`j["mode"] = mode;` does that) and read
// with TryGet (engine/json/json_read.h). A map keyed by an enum is written as an object keyed by the member
// names, taken from a name table the owner of the enum declares once:
//
//     constexpr Engine::EnumName<Medal> kMedalNames[] = {{Medal::Bronze, "Bronze"}, {Medal::Gold, "Gold"}};
//     j["medals"] = Engine::EnumKeyedObject(medals, kMedalNames);      // {"Bronze":3,"Gold":1}
//     Engine::ReadEnumKeyed(j, "medals", kMedalNames, medals);         // engine/json/json_read.h
#include "engine/json/json.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumName {
    static_assert(std::is_enum_v<E>);
    E value;
    std::string_view name;
};

template <class E>
using EnumNames = std::span<const EnumName<E>>;

template <class E>
std::optional<std::string_view> EnumToName(E value, EnumNames<std::type_identity_t<E>> names) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name, EnumNames<E> names) {
    for (const EnumName<E>& entry : names) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// `map` (std::map or std::unordered_map keyed by the enum) as an object keyed by member names, written in the
// order of the name table so the text does not depend on the container's order.
// Throws std::invalid_argument when the map holds a key the table does not name (it would be lost).
template <class Map>
Json EnumKeyedObject(const Map& map, EnumNames<typename Map::key_type> names) {
    Json object = Json::object();
    std::size_t written = 0;
    for (const auto& entry : names) {
        auto found = map.find(entry.value);
        if (found == map.end()) continue;
        object[std::string(entry.name)] = found->second;
        ++written;
    }
    if (written != map.size()) throw std::invalid_argument("enum-keyed map holds a key with no name");
    return object;
}

}  // namespace Engine
