/*
 * Builds the AdColony plugin: Create passes the bridge, logger and destroyer on to the
 * constructor, which keeps them and logs one line.
 */
#include "framework/plugins/ad_colony.h"

#include <utility>

namespace Ovra {

std::shared_ptr<IAdColony> IAdColony::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                     std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<AdColony>(std::move(bridge), std::move(logger), std::move(destroyer));
}

AdColony::AdColony(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
           PluginDestroyer destroyer)
    : bridge_(std::move(bridge)), logger_(std::move(logger)), destroyer_(std::move(destroyer)) {
    // The logger parameter was emptied by the move above, so the member is used; it must not be
    // null.
    logger_->Debug("AdColony: constructor");
}

}  // namespace Ovra
