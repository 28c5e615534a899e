#pragma once
// The native plugin "Adjust": an outside service with no operations here. The plugin host's table
// knows it; nothing in the game requests it.
#include <memory>
#include <string_view>

#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

class IAdjust : public IPlugin {
public:
    static constexpr std::string_view PluginName = "Adjust";
    static std::shared_ptr<IAdjust> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                         std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);
};

// Stores what the plugin host gives it and writes "Adjust: constructor".
class Adjust : public IAdjust {
public:
    Adjust(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
         PluginDestroyer destroyer);

private:
    std::shared_ptr<Internal::IMessageBridge> bridge_;
    std::shared_ptr<Internal::ILogger> logger_;
    PluginDestroyer destroyer_;
};

// The variant for a run without a native side: does nothing.
class AdjustImplEditor : public IAdjust {};

}  // namespace Ovra
