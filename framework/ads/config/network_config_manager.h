#pragma once
// The networks of the ads configuration ("networks"), in configuration order: parsed at once, started
// one after another, then asked for ads.
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/ad_network.h"
#include "framework/ads/config/network_config.h"

namespace Ovra::Internal {

// The parser of one network object: "network" (required, a string or null) names the network; an
// unknown id (logged as a warning) or null makes the simulated network.
struct NetworkConfig {
    static std::unique_ptr<INetworkConfig> Parse(const Engine::Json& node);
};

class INetworkConfigManager {
public:
    virtual ~INetworkConfigManager() = default;
    virtual Engine::Task<> Initialize() = 0;
    virtual std::shared_ptr<IAd> CreateAd(AdNetwork network, AdFormat format, const std::string& id) = 0;
};

class NetworkConfigManager : public INetworkConfigManager {
public:
    // node: the root object. "networks", when present, must be an array of objects.
    explicit NetworkConfigManager(const Engine::Json& node);

    // Awaits each network's start before the next one starts; a failure ends it at once, and the
    // networks after it are not started.
    Engine::Task<> Initialize() override;
    // The first network in list order that is `network` answers; a plain NullAd when none is.
    std::shared_ptr<IAd> CreateAd(AdNetwork network, AdFormat format, const std::string& id) override;

    const std::vector<std::shared_ptr<INetworkConfig>>& Networks() const { return networks_; }

private:
    static Engine::Task<> StartAll(std::vector<std::shared_ptr<INetworkConfig>> networks);

    std::vector<std::shared_ptr<INetworkConfig>> networks_;
};

}  // namespace Ovra::Internal
