/*
 * Turns JSON text into value trees and back, reporting faults in terms a person can act on.
 * Parsing comes in two forms: one throws a JsonTextError that gives the place or the reason, the
 * other answers nullopt. Dumping first walks the whole tree for numbers JSON cannot hold, then
 * lets the library write it.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Walks the tree with an explicit stack so a deeply nested value cannot overflow the call stack here.
void RejectNonFinite(const Json& root) {
    // Holds pointers into the caller's tree, so nothing is copied and the tree must stay unchanged
    // during the walk.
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

// nlohmann's text without its "[json.exception.out_of_range.406] " tag.
std::string Reason(const Json::exception& error) {
    std::string text = error.what();
    if (text.starts_with("[json.exception.")) {
        if (const std::size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    try {
        // parse_error derives from Json::exception, so its handler must stay first or syntax
        // faults would lose their line and column.
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw JsonTextError("not valid JSON (" + JsonTextPlace(text, error.byte) + ")");
    } catch (const Json::exception& error) {
        throw JsonTextError("not valid JSON: " + Reason(error));
    }
}

std::string JsonTextPlace(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte > 0 ? byte - 1 : 0, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t column = 1 + before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<Json> ParseJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string DumpJson(const Json& value) {
    // Must run before dump(), which would write null for such a number without raising an error.
    RejectNonFinite(value);
    try {
        return value.dump();
    } catch (const Json::type_error& error) {
        // The only type error dump() raises is a string that is not valid UTF-8.
        throw std::invalid_argument(error.what());
    }
}

}  // namespace Engine
