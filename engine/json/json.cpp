#include "engine/json/json.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Walks the tree with an explicit stack so a deeply nested value cannot overflow the call stack here.
void RejectNonFinite(const Json& root) {
    std::vector<const Json*> pending{&root};
    while (!pending.empty()) {
        const Json* value = pending.back();
        pending.pop_back();
        if (value->is_number_float()) {
            if (!std::isfinite(value->get<Json::number_float_t>())) {
                throw std::invalid_argument("JSON cannot hold a NaN or infinite number");
            }
        } else if (value->is_structured()) {
            for (const Json& child : *value) pending.push_back(&child);
        }
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string DumpJson(const Json& value) {
    RejectNonFinite(value);
    try {
        return value.dump();
    } catch (const Json::type_error& error) {
        // The only type error dump() raises is a string that is not valid UTF-8.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace Engine
