/*
 * Maps each ad format to a newly made simulated ad and reports a start that is already complete,
 * so a caller that awaits it has nothing to wait for.
 */
#include "framework/ads/config/null_network_config.h"

#include <stdexcept>

#include "engine/tasks/completed_task.h"
#include "framework/ads/null_ad.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"

namespace Ovra::Internal {

Engine::Task<> NullNetworkConfig::Initialize() { return Engine::CompletedTask(); }

std::shared_ptr<IAd> NullNetworkConfig::CreateAd(AdFormat format, const std::string&) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::Rectangle: return std::make_shared<NullBannerAd>();
        case AdFormat::AppOpen:
        case AdFormat::Interstitial:
        case AdFormat::RewardedInterstitial:
        case AdFormat::Rewarded: return std::make_shared<NullFullScreenAd>();
        case AdFormat::Null: return std::make_shared<NullAd>();
    }
    // Reached only by a value outside the enumerators above, such as one cast from an integer.
    throw std::invalid_argument("");
}

}  // namespace Ovra::Internal
