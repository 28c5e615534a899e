/*
 * Builds the Adjust plugin: Create moves the bridge, logger and destroyer into a shared object,
 * whose constructor keeps them and logs one line.
 */
#include "framework/plugins/adjust.h"

#include <utility>

namespace Ovra {

std::shared_ptr<IAdjust> IAdjust::Create(std::shared_ptr<Internal::IMessageBridge> bridge,
                                     std::shared_ptr<Internal::ILogger> logger, PluginDestroyer destroyer) {
    return std::make_shared<Adjust>(std::move(bridge), std::move(logger), std::move(destroyer));
}

Adjust::Adjust(std::shared_ptr<Internal::IMessageBridge> bridge, std::shared_ptr<Internal::ILogger> logger,
           PluginDestroyer destroyer)
    : bridge_(std::move(bridge)), logger_(std::move(logger)), destroyer_(std::move(destroyer)) {
    // Needs a non-null logger, and goes through the member since the parameter has been moved
    // from.
    logger_->Debug("Adjust: constructor");
}

}  // namespace Ovra
