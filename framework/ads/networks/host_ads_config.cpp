/*
 * Turns the HostAds section of the ads configuration into a running plugin and then into ads by
 * format. Reading the node fixes the game id and the time-out, Initialize creates the plugin and
 * races its start against that time-out, and CreateAd depends on the plugin which Initialize
 * stored. Formats that the plugin has no call for get null ads.
 */
#include "framework/ads/networks/host_ads_config.h"

#include <stdexcept>
#include <vector>

#include "engine/tasks/delay.h"
#include "engine/tasks/when_any.h"
#include "framework/ads/config/config_reading.h"
#include "framework/ads/null_ad.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "framework/native/plugin_manager.h"

namespace Ovra::Internal {

namespace {

// The network's start, its answer and its failure dropped.
Engine::Task<> QuietStart(Engine::Task<bool> start) {
    // The await sits inside the try, so a start that fails ends this task normally and counts in
    // the race like an answer.
    try {
        co_await start;
    } catch (...) {
    }
}

Engine::Task<> FirstOf(Engine::Task<> delay, Engine::Task<> start) {
    std::vector<Engine::Task<>> tasks;
    // Each task is moved in; a braced initializer list would copy its elements.
    tasks.push_back(std::move(delay));
    tasks.push_back(std::move(start));
    co_await Engine::WhenAny(std::move(tasks));
}

}  // namespace

HostAdsConfig::HostAdsConfig(const Engine::Json& node)
    : appId_(AdsConfigReading::StringOrNull(AdsConfigReading::Require(node, "app_id"), "app_id")) {
    if (const auto found = node.find("time_out"); found != node.end()) {
        timeOut_ = AdsConfigReading::Int32(*found, "time_out");
    }
}

Engine::Task<> HostAdsConfig::Initialize() {
    plugin_ = PluginManager::CreatePlugin<IHostAds>();
    // Initialize is no coroutine, so this throw leaves the call itself and not the returned task.
    if (timeOut_ < 0) throw std::invalid_argument("HostAdsConfig: negative time-out " + std::to_string(timeOut_));
    // The default of 30 gives a delay of 30000 ms.
    auto delay = Engine::Delay(TimeOutMs());
    auto start = QuietStart(plugin_->Initialize(appId_, false));
    return FirstOf(std::move(delay), std::move(start));
}

std::shared_ptr<IAd> HostAdsConfig::CreateAd(AdFormat format, const std::string& id) {
    if (!plugin_) throw std::logic_error("HostAdsConfig: CreateAd before Initialize");
    switch (format) {
        case AdFormat::Banner: return plugin_->CreateBannerAd(id, HostBannerAdSize::Normal);
        case AdFormat::Rectangle: return std::make_shared<NullBannerAd>();
        case AdFormat::AppOpen:
        case AdFormat::RewardedInterstitial: return std::make_shared<NullFullScreenAd>();
        case AdFormat::Interstitial: return plugin_->CreateInterstitialAd(id);
        case AdFormat::Rewarded: return plugin_->CreateRewardedAd(id);
        case AdFormat::Null: return std::make_shared<NullAd>();
    }
    throw std::invalid_argument("");
}

}  // namespace Ovra::Internal
