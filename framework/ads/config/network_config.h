#pragma once
// One network of the ads configuration: started once, then asked for one ad per format and id.
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/ad_network.h"

namespace Ovra::Internal {

class INetworkConfig {
public:
    virtual ~INetworkConfig() = default;
    // Starts the network (creates its plugin through the plugin host and awaits the plugin's start).
    virtual Engine::Task<> Initialize() = 0;
    virtual AdNetwork Network() const = 0;
    // After Initialize: the network's ad of the format and id; null when the network refuses to make
    // it. Throws std::invalid_argument for a value outside AdFormat.
    virtual std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) = 0;
};

}  // namespace Ovra::Internal
