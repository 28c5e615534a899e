#pragma once
// The native side's reading of an asynchronous request: the framework sends the JSON object
// {"callback_tag": text, "message": text} and expects exactly one message back on callback_tag.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct HostAsyncRequest {
    std::string callbackTag;
    std::string message;
};

// nullopt unless the text is a JSON object with a non-empty text "callback_tag" and a text "message".
std::optional<HostAsyncRequest> ParseHostAsyncRequest(std::string_view text);

}  // namespace Engine
