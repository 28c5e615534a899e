#pragma once
// The IronSource network of the ads configuration. Its network object names the app key under
// "app_id" (required: a string, or null for none).
#include <memory>
#include <string>

#include "engine/json/json.h"
#include "framework/ads/config/network_config.h"
#include "framework/ads/networks/iron_source.h"

namespace Ovra::Internal {

class IronSourceConfig : public INetworkConfig {
public:
    // Throws std::out_of_range without "app_id", std::invalid_argument when it is not a string or null.
    explicit IronSourceConfig(const Engine::Json& node);

    // Creates the plugin (once per process) and awaits its start with the app key; its answer is not used.
    Engine::Task<> Initialize() override;
    AdNetwork Network() const override { return AdNetwork::IronSource; }
    // Throws std::logic_error before Initialize.
    std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) override;

    const std::string& AppId() const { return appId_; }

private:
    std::shared_ptr<IIronSource> plugin_;
    std::string appId_;
};

}  // namespace Ovra::Internal
