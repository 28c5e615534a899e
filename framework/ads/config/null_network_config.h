#pragma once
// The simulated network: starts at once and makes simulated ads (banner formats a simulated banner,
// full-screen formats a simulated full-screen ad, Null a plain simulated ad); the id is not used.
#include "framework/ads/config/network_config.h"

namespace Ovra::Internal {

class NullNetworkConfig : public INetworkConfig {
public:
    Engine::Task<> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::Null; }
    std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) override;
};

}  // namespace Ovra::Internal
