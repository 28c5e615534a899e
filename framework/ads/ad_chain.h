#pragma once
// The wrapper chain of every ad format, layer by layer from the top (what the game holds) down to the
// network's ad. The formats form three chains:
//
//   banner (Banner, Rectangle)       interstitial (AppOpen, Interstitial)  rewarded (RewardedInterstitial, Rewarded)
//     LazyBannerAd                     AnalyticsFullScreenAd                 AnalyticsFullScreenAd
//                                      LazyFullScreenAd   [shared capper]    LazyFullScreenAd   [shared capper]
//     GenericBannerAd                  GenericFullScreenAd ["interval"]      GenericFullScreenAd [open lock]
//     instance                         instance                              instance
//
// and the instance is one guarded network ad (GuardedBannerAd, GuardedFullScreenAd over the network's
// ad) or a waterfall (MultiBannerAd, MultiFullScreenAd) of instances, nested as the configuration
// nests them. A chain is made in three steps, by three owners:
//
//   1. the top, at once when the ads manager is made: the Make*Top() functions below, called by
//      DefaultAdsManager's constructor;
//   2. the pacing over the instance, when the manager's initialisation builds the format after every
//      network has started: the Make*Chain() functions below, called by the format configs
//      (config/ad_config.cpp) with the settings they read;
//   3. the instance: its waterfalls by WaterfallInstanceConfig (config/ad_instance_config.h), its
//      guarded network ads by the network plugins (networks/bridge_ad_cache.cpp for AdMob and
//      Facebook, networks/iron_source.cpp, networks/host_ads.cpp). A plugin makes one guard per ad id
//      (IronSource: one per full-screen kind) and keeps the network ad below it to route the native
//      callbacks, so every chain naming that id shares the guard.
//
// A full-screen show passes three gates on its way down (docs/ARCHITECTURE.md, "The ads chain"):
// the shared capper of LazyFullScreenAd (one full-screen show at a time, and 0.1 s after it), the
// display cooldown of GenericFullScreenAd (the "interval" after a completed show; the rewarded chain's
// lock is never locked, so it stays open), and the guard's state (a show of a guarded ad that is not
// loaded, still loading or already displaying yields Failed without reaching the network).
//
// Main thread only.
#include <memory>

#include "framework/ads/ad_format.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/capper.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/generic_banner_ad.h"
#include "framework/ads/generic_full_screen_ad.h"
#include "framework/ads/lazy_banner_ad.h"
#include "framework/ads/lazy_full_screen_ad.h"
#include "framework/ads/retrier.h"
#include "framework/analytics/analytics_manager.h"

namespace Ovra::Internal {

// Step 1: the placeholder of a banner format.
std::shared_ptr<LazyBannerAd> MakeBannerTop();

// Step 1: the top of a full-screen format.
struct FullScreenChainTop {
    std::shared_ptr<IFullScreenAd> ad;       // the AnalyticsFullScreenAd the game holds
    std::shared_ptr<LazyFullScreenAd> lazy;  // below it: takes the format's chain when it is built
};
// sharedCapper: the manager's one capper of all its full-screen formats; format: the analytics events'.
FullScreenChainTop MakeFullScreenTop(AdFormat format, std::shared_ptr<ICapper> sharedCapper,
                                     std::shared_ptr<IAnalyticsManager> analytics);

// Step 2, one function per chain: the generic wrapper over the format's instance, with the cappers and
// the retrier the format config made for this chain alone.
std::shared_ptr<GenericBannerAd> MakeBannerChain(std::shared_ptr<IBannerAd> instance,
                                                 std::shared_ptr<ICapper> loadCapper,
                                                 std::shared_ptr<IRetrier> loadRetrier);
// displayCooldown: the capper of "interval" (a LockCapper when the format has none).
std::shared_ptr<GenericFullScreenAd> MakeInterstitialChain(std::shared_ptr<IFullScreenAd> instance,
                                                           std::shared_ptr<ICapper> displayCooldown,
                                                           std::shared_ptr<ICapper> loadCapper,
                                                           std::shared_ptr<IRetrier> loadRetrier);
// No display cooldown: the generic wrapper gets a new LockCapper, which nothing locks.
std::shared_ptr<GenericFullScreenAd> MakeRewardedChain(std::shared_ptr<IFullScreenAd> instance,
                                                       std::shared_ptr<ICapper> loadCapper,
                                                       std::shared_ptr<IRetrier> loadRetrier);

}  // namespace Ovra::Internal
