#include "framework/ads/config/ad_config_manager.h"

#include <stdexcept>

#include "framework/ads/null_ad.h"

namespace Ovra::Internal {

AdConfigManager::AdConfigManager(std::shared_ptr<INetworkConfigManager> manager, const Engine::Json& node)
    : manager_(std::move(manager)) {
    const auto found = node.find("ads");
    if (found == node.end()) return;
    if (!found->is_array()) throw std::invalid_argument("ads config: \"ads\" must be an array");
    for (const auto& element : *found) ads_.push_back(AdConfig::Parse(element));
}

std::shared_ptr<IAd> AdConfigManager::CreateAd(AdFormat format) {
    for (const auto& config : ads_) {
        if (config->Format() == format) return config->CreateAd(*manager_);
    }
    return std::make_shared<NullAd>();
}

}  // namespace Ovra::Internal
