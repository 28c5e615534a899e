/*
 * Reads the payload strictly and stops at the first check that fails, so a caller gets either a
 * complete record or nullopt.
 */
#include "framework/ads/ad_error_payload.h"

#include "engine/json/json.h"
#include "engine/json/json_read.h"

namespace Ovra::Internal {

std::optional<AdErrorPayload> ReadAdErrorPayload(std::string_view text) {
    const std::optional<Engine::Json> json = Engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    const Engine::Json* code = Engine::FindField(*json, "code");
    const Engine::Json* message = Engine::FindField(*json, "message");
    if (code == nullptr || message == nullptr) return std::nullopt;
    AdErrorPayload payload;
    if (!Engine::TryGet(*code, payload.code)) return std::nullopt;
    // The message keeps its default here: {"code": 3, "message": null} reads as code 3 with an
    // empty text.
    if (message->is_null()) return payload;
    if (!message->is_string()) return std::nullopt;
    payload.message = message->get<std::string>();
    return payload;
}

}  // namespace Ovra::Internal
