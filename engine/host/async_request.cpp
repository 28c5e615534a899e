#include "engine/host/async_request.h"

#include "engine/json/json.h"
#include "engine/json/json_read.h"

namespace Engine {

std::optional<HostAsyncRequest> ParseHostAsyncRequest(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    HostAsyncRequest request;
    if (!ReadField(*json, "callback_tag", request.callbackTag) || request.callbackTag.empty()) return std::nullopt;
    if (!ReadField(*json, "message", request.message)) return std::nullopt;
    return request;
}

}  // namespace Engine
