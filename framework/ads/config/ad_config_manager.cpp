#include "framework/ads/config/ad_config_manager.h"

#include <stdexcept>

#include "framework/ads/config/config_reading.h"
#include "framework/ads/null_ad.h"

namespace Ovra::Internal {

AdConfigManager::AdConfigManager(std::shared_ptr<INetworkConfigManager> manager, const Engine::Json& node)
    : manager_(std::move(manager)) {
    const auto found = node.find("ads");
    if (found == node.end()) return;
    if (!found->is_array()) throw std::invalid_argument("ads config: \"ads\" must be an array");
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Engine::Json& element = (*found)[i];
        entries_.push_back("ads config: " + AdsConfigReading::EntryName("ads", i, element, "format"));
        ads_.push_back(AdsConfigReading::Within(entries_.back(), [&] { return AdConfig::Parse(element); }));
    }
}

std::shared_ptr<IAd> AdConfigManager::CreateAd(AdFormat format) {
    for (std::size_t i = 0; i < ads_.size(); ++i) {
        // Values read when the chain is built ("interval", ...) name the entry as the parse does.
        if (ads_[i]->Format() == format) {
            return AdsConfigReading::Within(entries_[i], [&] { return ads_[i]->CreateAd(*manager_); });
        }
    }
    return std::make_shared<NullAd>();
}

}  // namespace Ovra::Internal
