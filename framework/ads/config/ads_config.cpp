#include "framework/ads/config/ads_config.h"

#include "framework/ads/config/config_reading.h"

namespace Ovra::Internal {

AdsConfig AdsConfig::Parse(std::string_view text) {
    try {
        return FromNode(Engine::ParseJsonText(text));
    } catch (const Engine::JsonTextError& error) {
        throw Engine::JsonTextError(std::string("ads config: ") + error.what());
    }
}

AdsConfig AdsConfig::FromNode(const Engine::Json& node) {
    AdsConfigReading::Within("ads config", [&] { AdsConfigReading::RequireObject(node, "the root"); });
    auto networks = std::make_shared<NetworkConfigManager>(node);
    auto ads = std::make_shared<AdConfigManager>(networks, node);
    return AdsConfig(std::move(networks), std::move(ads));
}

}  // namespace Ovra::Internal
