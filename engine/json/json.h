#pragma once
// Stored records as JSON texts: nlohmann's insertion-ordered form (records keep their declaration order),
// a parse that never throws and a compact dump that refuses what JSON cannot hold.
//
// Records write `to_json(Json&, const T&)` / `from_json(const Json&, T&)` by hand in their own namespace,
// in declaration order; reading goes through the strict getters of engine/json/json_read.h so a missing or
// mistyped field keeps its default and never discards the rest of the record.
#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// The value held by `text`, or nullopt when it is not one complete JSON text (comments are not allowed).
std::optional<Json> ParseJson(std::string_view text);

class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The same parse for texts whose faults a person must find: throws JsonTextError
// "not valid JSON (line 3, column 14)", or "not valid JSON: number overflow parsing '1e400'" for a number
// JSON can write but a double cannot hold. Callers put the name of the text in front.
Json ParseJsonText(std::string_view text);

// "line 3, column 14" (both from 1) for the byte position nlohmann's parse_error reports (from 1).
std::string JsonTextPlace(std::string_view text, std::size_t byte);

// Compact form (no spaces). Whole doubles keep their ".0" so they read back as doubles; floats are written
// with the shortest digits that read back to the same double (hold stored decimals as double: a float 0.4
// dumps as 0.4000000059604645).
// Throws std::invalid_argument for a NaN or infinite number anywhere in the value (instead of nlohmann's
// "null") and for a string that is not valid UTF-8.
std::string DumpJson(const Json& value);

}  // namespace Engine
