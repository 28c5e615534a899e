#pragma once
// Reading the fields of a stored record (from_json of the records under the data service's keys).
// A field that is missing keeps its default without a word (a record written before the field existed);
// a field present but of the wrong type keeps its default, and a list or map keeps the entries that could
// be read, with a warning naming the record's key and the field. The rest of the record is always kept:
// one bad entry never costs the coins.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/json_read.h"
#include "engine/log/log.h"

namespace Ruskel {

namespace Detail {
void WarnUnreadableField(std::string_view recordKey, std::string_view field, const Engine::Json& value);
}  // namespace Detail

// A scalar, an enum (an enum name table may follow as `extra`) or a nested record.
template <class T, class... Extra>
void ReadStoredField(const Engine::Json& record, std::string_view recordKey, std::string_view field, T& out,
                     const Extra&... extra) {
    const Engine::Json* value = Engine::FindField(record, field);
    if (value != nullptr && !Engine::TryGet(*value, out, extra...)) {
        Detail::WarnUnreadableField(recordKey, field, *value);
    }
}

template <class T, class... Extra>
void ReadStoredList(const Engine::Json& record, std::string_view recordKey, std::string_view field,
                    std::vector<T>& out, const Extra&... extra) {
    const Engine::Json* value = Engine::FindField(record, field);
    if (value != nullptr && !Engine::TryGetList(*value, out, extra...)) {
        Detail::WarnUnreadableField(recordKey, field, *value);
    }
}

// A map with string keys (std::map, or a vector of pairs to keep the stored order).
template <class Map, class... Extra>
void ReadStoredMap(const Engine::Json& record, std::string_view recordKey, std::string_view field, Map& out,
                   const Extra&... extra) {
    const Engine::Json* value = Engine::FindField(record, field);
    if (value != nullptr && !Engine::TryGetMap(*value, out, extra...)) {
        Detail::WarnUnreadableField(recordKey, field, *value);
    }
}

// A map keyed by an enum, stored under the members' names.
template <class Map, class... Extra>
void ReadStoredEnumKeyed(const Engine::Json& record, std::string_view recordKey, std::string_view field,
                         Engine::EnumNames<typename Map::key_type> names, Map& out, const Extra&... extra) {
    const Engine::Json* value = Engine::FindField(record, field);
    if (value != nullptr && !Engine::TryGetEnumKeyed(*value, names, out, extra...)) {
        Detail::WarnUnreadableField(recordKey, field, *value);
    }
}

}  // namespace Ruskel
