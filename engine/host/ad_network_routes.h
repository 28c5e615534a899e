#pragma once
// The simulated host's answers to the four ad networks' messages, each from the model of its ad
// instances (simulated_ads.h). Banner sizes below are in dp; the networks report them in view pixels
// (kAppViewDensity per dp: Normal 640 x 100), a banner spanning the view's width in view pixels:
//
//   AdMob         "AdMobBridge*": Initialize (asynchronous), CreateBannerAd, GetBannerAdSize (Normal 320x50,
//                 Large 320x100, Smart the view's width x 50, MediumRectangle 300x250), Create{AppOpen,
//                 Interstitial, RewardedInterstitial, Rewarded}Ad, DestroyAd; per-ad tags of "AdMobBannerAd",
//                 "AdMobAppOpenAd", "AdMobInterstitialAd", "AdMobRewardedInterstitialAd", "AdMobRewardedAd".
//   Facebook ads  "FacebookAdsBridge*": the same without app-open and rewarded-interstitial ads; banner sizes
//                 BannerHeight50 and BannerHeight90 span the view's width, RectangleHeight250 is 300x250;
//                 per-ad tags of "FacebookBannerAd", "FacebookInterstitialAd", "FacebookRewardedAd".
//   IronSource    "IronSourceBridge*": one interstitial and one rewarded ad for the app, on fixed tags; the
//                 rewarded ad is fetched by the network itself from its initialisation on, again after each
//                 show, and again after a miss (retry_delay_ms); banners (Banner 320x50, Large 320x90,
//                 Rectangle 300x250) on the per-ad tags of "IronSourceBannerAd".
//   HostAds       "HostAdsBridge*": full-screen ads by id without a create message (HasRewardedAd,
//                 LoadRewardedAd answered "true"/"false" with "HostAdsBridgeOnLoaded" on a fill,
//                 ShowRewardedAd with "HostAdsBridgeOnClosed" {"ad_id","rewarded"} or
//                 "HostAdsBridgeOnFailedToShow" {"ad_id","message"}); banners (Normal 320x50) on the
//                 per-ad tags of "HostBannerAd".
// Initialisations answer after the network's initialise delay; IronSource refuses an empty app key and
// HostAds a request that is not {"gameId": text, "testModeEnabled": bool}.
#include "engine/host/host_router.h"
#include "engine/host/simulated_ads.h"

namespace Engine {

void AddAdMobRoutes(HostRouter& router, SimulatedAds& ads);
void AddFacebookAdsRoutes(HostRouter& router, SimulatedAds& ads);
void AddIronSourceRoutes(HostRouter& router, SimulatedAds& ads);
void AddHostAdsRoutes(HostRouter& router, SimulatedAds& ads);
// All four.
void AddAdNetworkRoutes(HostRouter& router, SimulatedAds& ads);

}  // namespace Engine
