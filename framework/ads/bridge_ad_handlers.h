#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/native/message_bridge.h"

namespace Ovra::Internal {

// Registers a bridge ad's callback on its tag. The handler does nothing once the ad is gone (`alive`
// expired: the handlers stay registered for the bridge's whole life), and nothing it raises goes back
// into the bridge: a failure is logged as an error with the tag.
void RegisterAdHandler(IMessageBridge& bridge, const std::string& tag, std::weak_ptr<const void> alive,
                       std::function<void(const std::string& message)> handler);

// The error text handed on for a failure payload that cannot be read.
inline constexpr const char* kMalformedAdPayload = "malformed payload";

// Registers a bridge ad's failure callback (_onFailedToLoad_, _onFailedToShow_), whose payload is the
// {"code", "message"} record, as RegisterAdHandler does. A payload that cannot be read is logged as a
// warning naming className and the tag, and handed on as code -1 and kMalformedAdPayload, so that it
// still settles what waits for it.
void RegisterAdErrorHandler(IMessageBridge& bridge, const std::string& tag, std::weak_ptr<const void> alive,
                            const std::string& className,
                            std::function<void(int code, const std::string& message)> handler);

}  // namespace Ovra::Internal
