#include "framework/ads/config/ads_config.h"

#include "framework/ads/config/config_reading.h"

namespace Ovra::Internal {

AdsConfig AdsConfig::Parse(std::string_view text) { return FromNode(Engine::Json::parse(text)); }

AdsConfig AdsConfig::FromNode(const Engine::Json& node) {
    AdsConfigReading::RequireObject(node, "the root");
    auto networks = std::make_shared<NetworkConfigManager>(node);
    auto ads = std::make_shared<AdConfigManager>(networks, node);
    return AdsConfig(std::move(networks), std::move(ads));
}

}  // namespace Ovra::Internal
