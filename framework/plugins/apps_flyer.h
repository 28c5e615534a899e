#pragma once
// The native plugin "AppsFlyer": an outside service with no operations here. The plugin host's table
// knows it; nothing in the game requests it.
#include <memory>
#include <string_view>

#include "framework/native/logger.h"
#include "framework/native/message_bridge.h"
#include "framework/native/plugin.h"

namespace Ovra {

class IAppsFlyer : public IPlugin {
public:
    static constexpr std::string_view PluginName = "AppsFlyer";
    static std::shared_ptr<IAppsFlyer> Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                         std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer);
};

// Stores what the plugin host gives it and writes "AppsFlyer: constructor".
class AppsFlyer : public IAppsFlyer {
public:
    AppsFlyer(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
         PluginDestroyer destroyer);

private:
    std::shared_ptr<Internal::IMessageBridge> bridge_;
    std::shared_ptr<Internal::ILogger> logger_;
    PluginDestroyer destroyer_;
};

// The variant for a run without a native side: does nothing.
class AppsFlyerImplEditor : public IAppsFlyer {};

}  // namespace Ovra
