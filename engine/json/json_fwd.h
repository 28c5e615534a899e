#pragma once
// The stored-record JSON type (engine/json/json.h) declared without the library's body: for headers that
// only declare to_json / from_json or hold a Json by pointer. Sources that build or read values include
// engine/json/json.h.
#include <nlohmann/json_fwd.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

}  // namespace Engine
