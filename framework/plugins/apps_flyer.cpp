/*
 * Builds the AppsFlyer plugin: Create gives up its own references to the bridge, logger and
 * destroyer, and the new object holds them from then on.
 */
#include "framework/plugins/apps_flyer.h"

#include <utility>

namespace Ovra {

std::shared_ptr<IAppsFlyer> IAppsFlyer::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                     std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<AppsFlyer>(std::move(bridge), std::move(logger), std::move(destroyer));
}

AppsFlyer::AppsFlyer(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
           PluginDestroyer destroyer)
    : bridge_(std::move(bridge)), logger_(std::move(logger)), destroyer_(std::move(destroyer)) {
    // Only the member can be used here, the parameter being moved from; a null logger is not
    // allowed.
    logger_->Debug("AppsFlyer: constructor");
}

}  // namespace Ovra
