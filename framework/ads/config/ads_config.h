#pragma once
// The ads configuration: one JSON text that says which ad networks to start and, for each ad format,
// which network ads serve it and how they are paced.
//
//   {"networks": [{"network": "ad_mob"}, {"network": "iron_source", "app_id": "..."}],
//    "ads": [{"format": "interstitial", "interval": 30, "load_interval": 5, "reload_params": [1, 2, 60],
//             "instance": [{"network": "ad_mob", "id": "..."}, {"network": "iron_source"}]}]}
//
// Parse reads the whole text at once: a text that is not JSON throws the JSON reader's error
// (Engine::JsonTextError with the line and column), a missing required key std::out_of_range, a value of
// the wrong kind std::invalid_argument. Numbers of the cooldowns and retries are read when a chain is
// built (CreateAd), and fail it there. Every message names the entry and the field:
//
//   ads config: ads[1] ("interstitial"): "interval" is not a number: "abc"
#include <memory>
#include <string_view>

#include "engine/json/json.h"
#include "engine/tasks/task.h"
#include "framework/ads/ad.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/config/ad_config_manager.h"
#include "framework/ads/config/network_config_manager.h"

namespace Ovra::Internal {

class AdsConfig {
public:
    static AdsConfig Parse(std::string_view text);
    // node: the root, which must be an object.
    static AdsConfig FromNode(const Engine::Json& node);

    // Starts the networks one after another, in configuration order.
    Engine::Task<> Initialize() { return networkManager_->Initialize(); }
    // The chain of the format (null when its instance yields no ad; a plain NullAd when the format is
    // not configured).
    std::shared_ptr<IAd> CreateAd(AdFormat format) { return adManager_->CreateAd(format); }

    const NetworkConfigManager& Networks() const { return *networkManager_; }

private:
    AdsConfig(std::shared_ptr<NetworkConfigManager> networkManager, std::shared_ptr<IAdConfigManager> adManager)
        : networkManager_(std::move(networkManager)), adManager_(std::move(adManager)) {}

    std::shared_ptr<NetworkConfigManager> networkManager_;
    std::shared_ptr<IAdConfigManager> adManager_;
};

}  // namespace Ovra::Internal
