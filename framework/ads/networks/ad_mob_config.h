#pragma once
// The AdMob network of the ads configuration: starts the plugin and asks it for the ad of each format.
// Its network object has no key beyond "network".
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "framework/ads/config/network_config.h"
#include "framework/ads/networks/ad_mob.h"

namespace Ovra::Internal {

class AdMobConfig : public INetworkConfig {
public:
    explicit AdMobConfig(const Engine::Json& node);

    // Creates the plugin (once per process) and awaits its start; the plugin's answer is not used.
    Engine::Task<> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::AdMob; }
    // Throws std::logic_error before Initialize.
    std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) override;

private:
    std::shared_ptr<IAdMob> plugin_;
};

}  // namespace Ovra::Internal
