/*
 * Assembles the ad wrappers from the inside out, each constructor receiving the object it wraps.
 * The functions keep nothing themselves: ownership lies in the shared pointers they return and in
 * the wrappers. The full-screen top and its chain are made separately and joined later through the
 * lazy placeholder.
 */
#include "framework/ads/ad_chain.h"

#include "framework/ads/analytics_full_screen_ad.h"
#include "framework/ads/lock_capper.h"

namespace Ovra::Internal {

std::shared_ptr<LazyBannerAd> MakeBannerTop() { return std::make_shared<LazyBannerAd>(); }

FullScreenChainTop MakeFullScreenTop(AdFormat format, std::shared_ptr<ICapper> sharedCapper,
                                     std::shared_ptr<IAnalyticsManager> analytics) {
    auto lazy = std::make_shared<LazyFullScreenAd>(std::move(sharedCapper));
    // lazy is passed by copy here and moved only in the return below, so the wrapper and the
    // result share one placeholder. A chain given to the result's lazy is therefore the one
    // reached through its ad; moving it here would leave the result's lazy null.
    auto ad = std::make_shared<AnalyticsFullScreenAd>(lazy, std::move(analytics), format);
    return FullScreenChainTop{std::move(ad), std::move(lazy)};
}

std::shared_ptr<GenericBannerAd> MakeBannerChain(std::shared_ptr<IBannerAd> instance,
                                                 std::shared_ptr<ICapper> loadCapper,
                                                 std::shared_ptr<IRetrier> loadRetrier) {
    return std::make_shared<GenericBannerAd>(std::move(instance), std::move(loadCapper), std::move(loadRetrier));
}

std::shared_ptr<GenericFullScreenAd> MakeInterstitialChain(std::shared_ptr<IFullScreenAd> instance,
                                                           std::shared_ptr<ICapper> displayCooldown,
                                                           std::shared_ptr<ICapper> loadCapper,
                                                           std::shared_ptr<IRetrier> loadRetrier) {
    return std::make_shared<GenericFullScreenAd>(std::move(instance), std::move(displayCooldown),
                                                 std::move(loadCapper), std::move(loadRetrier));
}

std::shared_ptr<GenericFullScreenAd> MakeRewardedChain(std::shared_ptr<IFullScreenAd> instance,
                                                       std::shared_ptr<ICapper> loadCapper,
                                                       std::shared_ptr<IRetrier> loadRetrier) {
    // The rewarded chain is the interstitial one with a fresh LockCapper in the cooldown's place,
    // so a change to MakeInterstitialChain affects both.
    return MakeInterstitialChain(std::move(instance), std::make_shared<LockCapper>(), std::move(loadCapper),
                                 std::move(loadRetrier));
}

}  // namespace Ovra::Internal
