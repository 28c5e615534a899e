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

}  // namespace Ovra::Internal
