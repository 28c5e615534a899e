#pragma once
// The HostAds network of the ads configuration. Its network object names the game id under "app_id"
// (required: a string, or null for none) and may bound the network's start with "time_out", whole
// seconds (default 30): the start-up goes on after that time even when the network has not answered.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "framework/ads/config/network_config.h"
#include "framework/ads/networks/host_ads.h"

namespace Ovra::Internal {

class HostAdsConfig : public INetworkConfig {
public:
    static constexpr std::int32_t kDefaultTimeOut = 30;

    // Throws std::out_of_range without "app_id", std::invalid_argument when it is not a string or
    // null, or when "time_out" is not a 32-bit integer.
    explicit HostAdsConfig(const Engine::Json& node);

    // Creates the plugin, then waits for the network's start (test mode off) or the time-out, whichever
    // ends first. The network's answer and its failure are not raised here; a network that answers
    // later goes on in the background. A negative time-out throws std::invalid_argument after the
    // plugin was created, before the network is asked to start.
    Engine::Task<> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::HostAds; }
    // Throws std::logic_error before Initialize.
    std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) override;

    const std::string& AppId() const { return appId_; }
    std::int32_t TimeOut() const { return timeOut_; }
    // The time-out in milliseconds, computed in 64 bits.
    std::int64_t TimeOutMs() const { return static_cast<std::int64_t>(timeOut_) * 1000; }

private:
    std::shared_ptr<IHostAds> plugin_;
    std::string appId_;
    std::int32_t timeOut_ = kDefaultTimeOut;
};

}  // namespace Ovra::Internal
