#include "framework/ads/config/network_config_manager.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "framework/ads/config/config_reading.h"
#include "framework/ads/config/null_network_config.h"
#include "framework/ads/networks/ad_mob_config.h"
#include "framework/ads/networks/facebook_ads_config.h"
#include "framework/ads/networks/host_ads_config.h"
#include "framework/ads/networks/iron_source_config.h"
#include "framework/ads/null_ad.h"

namespace Ovra::Internal {

std::unique_ptr<INetworkConfig> NetworkConfig::Parse(const Engine::Json& node) {
    AdsConfigReading::RequireObject(node, "the entry");
    const auto& value = AdsConfigReading::Require(node, "network");
    const std::string id = AdsConfigReading::StringOrNull(value, "network");
    switch (ParseAdNetworkId(id)) {
        case AdNetwork::AdMob: return std::make_unique<AdMobConfig>(node);
        case AdNetwork::FacebookAds: return std::make_unique<FacebookAdsConfig>(node);
        case AdNetwork::IronSource: return std::make_unique<IronSourceConfig>(node);
        case AdNetwork::HostAds: return std::make_unique<HostAdsConfig>(node);
        case AdNetwork::Null: break;
    }
    if (!value.is_null()) {
        Engine::Log::Warning("ads config: unknown network \"" + id + "\": a simulated network stands for it");
    }
    return std::make_unique<NullNetworkConfig>();
}

NetworkConfigManager::NetworkConfigManager(const Engine::Json& node) {
    const auto found = node.find("networks");
    if (found == node.end()) return;
    if (!found->is_array()) throw std::invalid_argument("ads config: \"networks\" must be an array");
    for (std::size_t i = 0; i < found->size(); ++i) {
        const Engine::Json& element = (*found)[i];
        const std::string entry = "ads config: " + AdsConfigReading::EntryName("networks", i, element, "network");
        networks_.push_back(AdsConfigReading::Within(entry, [&] { return NetworkConfig::Parse(element); }));
    }
}

Engine::Task<> NetworkConfigManager::Initialize() { return StartAll(networks_); }

Engine::Task<> NetworkConfigManager::StartAll(std::vector<std::shared_ptr<INetworkConfig>> networks) {
    for (const auto& network : networks) co_await network->Initialize();
}

std::shared_ptr<IAd> NetworkConfigManager::CreateAd(AdNetwork network, AdFormat format, const std::string& id) {
    for (const auto& config : networks_) {
        if (config->Network() == network) return config->CreateAd(format, id);
    }
    return std::make_shared<NullAd>();
}

}  // namespace Ovra::Internal
