// The full-screen chains as framework/ads/ad_chain builds them, over guarded bridge ads and the
// scripted native host: the rewarded chain over a waterfall of two networks, and the interstitial
// chain, whose three show gates open in order from the top down.
#include "framework/ads/ad_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/capper.h"
#include "framework/ads/default_full_screen_ad.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "framework/ads/lock_capper.h"
#include "framework/ads/multi_full_screen_ad.h"
#include "framework/ads/null_retrier.h"
#include "framework/ads/retrier.h"
#include "tests/framework/ads/ad_test_support.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using namespace Ovra::Internal;
using Engine::ReplyThread;
using Strings = std::vector<std::string>;

// The scripted host's platform answers, and the messages of the ads themselves.
class AdChainTest : public BridgeAdTest {
protected:
    AdChainTest() {
        host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})");
        host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Inline);
    }

    // The bottom of a chain as the plugins make it: the guard over the network's bridge ad.
    std::shared_ptr<GuardedFullScreenAd> Guarded(const std::string& prefix, DefaultFullScreenAd::ResultParser parser,
                                                 const std::string& network, const std::string& adId) {
        return std::make_shared<GuardedFullScreenAd>(std::make_shared<DefaultFullScreenAd>(
            prefix, bridge, logger, Displayer(), [] {}, std::move(parser), network, adId));
    }

    // The ad messages (platform queries left out) since the last Mark().
    Strings AdMessages() const {
        Strings out;
        for (const auto& line : Messages()) {
            if (line.find("Platform_") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<Capper> sharedCapper = std::make_shared<Capper>(0.1f);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

// The rewarded chain over a waterfall of AdMob, which never fills, and Facebook, which fills on the
// next frame and closes with the reward; failed loads retried after 2 s, doubling up to 10 s.
class RewardedChainTest : public AdChainTest {
protected:
    RewardedChainTest() {
        host->SetCallbacks("AdMobRewardedAd_load_a1", {{"AdMobRewardedAd_onFailedToLoad_a1",
                                                        R"({"code":3,"message":"No fill"})", ReplyThread::MainThread}});
        host->SetCallbacks("FacebookAdsRewardedAd_load_f1",
                           {{"FacebookAdsRewardedAd_onLoaded_f1", "", ReplyThread::MainThread}});
        host->SetCallbacks("FacebookAdsRewardedAd_show_f1",
                           {{"FacebookAdsRewardedAd_onClosed_f1", "true", ReplyThread::MainThread}});

        admob = Guarded("AdMobRewardedAd", &DefaultFullScreenAd::CompletedOnReward, "ad_mob", "a1");
        facebook = Guarded("FacebookAdsRewardedAd", &DefaultFullScreenAd::CompletedOnReward, "facebook_ads", "f1");
        auto waterfall = std::make_shared<MultiFullScreenAd>();
        waterfall->AddItem(admob);
        waterfall->AddItem(facebook);
        generic =
            MakeRewardedChain(waterfall, std::make_shared<LockCapper>(), std::make_shared<Retrier>(2, 2, 10, random));
        auto top = MakeFullScreenTop(Ovra::AdFormat::Rewarded, sharedCapper, analytics);
        lazy = top.lazy;
        chain = top.ad;
        chain->AddObserver({.OnLoadResult = [this](const Ovra::AdLoadResult& r) {
            results.push_back(r.Network + " " + (r.Result ? "true" : "false") + " " + std::to_string(r.ErrorCode) +
                              " " + r.ErrorMessage);
        }});
        Mark();
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<GuardedFullScreenAd> admob, facebook;
    std::shared_ptr<GenericFullScreenAd> generic;
    std::shared_ptr<LazyFullScreenAd> lazy;
    std::shared_ptr<Ovra::IFullScreenAd> chain;
    Strings results;
};

TEST_F(RewardedChainTest, LoadFailOverShowRewardAndNoDisplayCooldown) {
    EXPECT_EQ(chain->Show().Result(), Ovra::AdResult::NotInitialized);  // no real ad yet

    // Installing the real ad starts its first load: both networks are asked at once.
    lazy->SetAd(generic);
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobRewardedAd_load_a1 ", "call FacebookAdsRewardedAd_load_f1 "}));
    EXPECT_FALSE(chain->IsLoaded());
    Mark();
    Advance(10);
    EXPECT_EQ(AdMessages(), (Strings{R"(callback AdMobRewardedAd_onFailedToLoad_a1 {"code":3,"message":"No fill"})",
                                     "callback FacebookAdsRewardedAd_onLoaded_f1 "}));
    EXPECT_EQ(results, (Strings{"ad_mob false 3 No fill", "facebook_ads true 0 "}));
    EXPECT_TRUE(chain->IsLoaded());
    EXPECT_FALSE(admob->IsLoaded());
    EXPECT_TRUE(facebook->IsLoaded());

    // The show fails over: AdMob's guard has nothing and answers Failed (no request, asked to load
    // again), Facebook shows.
    Mark();
    auto show = chain->Show();
    EXPECT_TRUE(sharedCapper->IsCapped());  // locked while it shows
    EXPECT_EQ(chain->Show().Result(), Ovra::AdResult::Capped);
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobRewardedAd_load_a1 ", "call FacebookAdsRewardedAd_show_f1 "}));
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "Platform_testConnection"), 1u);
    Mark();
    Advance(10);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), Ovra::AdResult::Completed);  // "true": the reward was earned
    // After the show the waterfall asks Facebook for the next ad, then the generic wrapper loads the
    // next one at once: AdMob is asked again, Facebook's guard is busy loading.
    EXPECT_EQ(AdMessages(), (Strings{R"(callback AdMobRewardedAd_onFailedToLoad_a1 {"code":3,"message":"No fill"})",
                                     "callback FacebookAdsRewardedAd_onClosed_f1 true",
                                     "call FacebookAdsRewardedAd_load_f1 ", "call AdMobRewardedAd_load_a1 "}));
    Mark();
    Advance(10);
    EXPECT_EQ(AdMessages(), (Strings{"callback FacebookAdsRewardedAd_onLoaded_f1 ",
                                     R"(callback AdMobRewardedAd_onFailedToLoad_a1 {"code":3,"message":"No fill"})"}));
    EXPECT_TRUE(facebook->IsLoaded());
    // That load yielded false (both busy, then AdMob's no-fill): the retrier tries again after 2 s and
    // finds Facebook's ad, which ends its loop.
    Mark();
    Advance(2010);
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobRewardedAd_load_a1 ",
                                     R"(callback AdMobRewardedAd_onFailedToLoad_a1 {"code":3,"message":"No fill"})"}));
    Mark();
    Advance(10000);
    EXPECT_TRUE(AdMessages().empty());
    EXPECT_EQ(results, (Strings{"ad_mob false 3 No fill", "facebook_ads true 0 ", "ad_mob false 3 No fill",
                                "facebook_ads true 0 ", "ad_mob false 3 No fill", "ad_mob false 3 No fill"}));

    // No display cooldown: long after the shared capper cooled down, the next show goes out at once.
    Mark();
    auto again = chain->Show();
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobRewardedAd_load_a1 ", "call FacebookAdsRewardedAd_show_f1 "}));
    host->SetCallbacks("FacebookAdsRewardedAd_show_f1",
                       {{"FacebookAdsRewardedAd_onClosed_f1", "false", ReplyThread::MainThread}});
    Advance(10);
    EXPECT_EQ(again.Result(), Ovra::AdResult::Completed);
    // After a completed show only the shared capper holds the next one, for 0.1 s.
    EXPECT_FALSE(generic->DisplayCapper()->IsCapped());
    EXPECT_EQ(chain->Show().Result(), Ovra::AdResult::Capped);
    Advance(100);
    ASSERT_TRUE(chain->IsLoaded());
    auto third = chain->Show();
    Advance(10);
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.Result(), Ovra::AdResult::Canceled);  // closed without the reward
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "FacebookAdsRewardedAd_show_f1"), 3u);

    EXPECT_EQ(analytics->events, (Strings{"ovra_ad format=rewarded result=not_initialized",
                                          "ovra_ad format=rewarded result=capped",
                                          "ovra_ad format=rewarded result=completed",
                                          "ovra_ad format=rewarded result=completed",
                                          "ovra_ad format=rewarded result=capped",
                                          "ovra_ad format=rewarded result=canceled"}));
}

// The interstitial chain over one guarded AdMob interstitial, with a 30 s "interval". While a show
// runs the top gate answers, so nothing below is asked; after it the generic layer's cooldown holds
// once the shared capper has opened; after the interval the show reaches the guard again.
class InterstitialChainTest : public AdChainTest {
protected:
    InterstitialChainTest() {
        host->SetCallbacks("AdMobInterstitialAd_load_i1",
                           {{"AdMobInterstitialAd_onLoaded_i1", "", ReplyThread::MainThread}});
        admob = Guarded("AdMobInterstitialAd", &DefaultFullScreenAd::CompletedOnAnyClose, "ad_mob", "i1");
        generic = MakeInterstitialChain(admob, std::make_shared<Capper>(30.0f), std::make_shared<LockCapper>(),
                                        std::make_shared<NullRetrier>());
    }

    std::shared_ptr<GuardedFullScreenAd> admob;
    std::shared_ptr<GenericFullScreenAd> generic;
    FullScreenChainTop top = MakeFullScreenTop(Ovra::AdFormat::Interstitial, sharedCapper, analytics);
};

TEST_F(InterstitialChainTest, TheShowGatesOpenFromTheTopDown) {
    top.lazy->SetAd(generic);
    Advance(10);
    ASSERT_TRUE(top.ad->IsLoaded());

    Mark();
    auto show = top.ad->Show();
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobInterstitialAd_show_i1 "}));
    EXPECT_TRUE(admob->IsDisplaying());
    // The shared capper turns a second show away before the generic layer tests the connection.
    Mark();
    EXPECT_EQ(top.ad->Show().Result(), Ovra::AdResult::Capped);
    EXPECT_TRUE(Messages().empty());
    Send("AdMobInterstitialAd_onClosed_i1");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), Ovra::AdResult::Completed);
    EXPECT_FALSE(admob->IsDisplaying());

    // The next ad loads; the shared capper opens after 0.1 s, the interval holds on.
    Advance(100);
    EXPECT_FALSE(sharedCapper->IsCapped());
    EXPECT_TRUE(generic->DisplayCapper()->IsCapped());
    ASSERT_TRUE(admob->IsLoaded());
    Mark();
    EXPECT_EQ(top.ad->Show().Result(), Ovra::AdResult::Capped);
    EXPECT_TRUE(Messages().empty());

    Advance(30000);
    Mark();
    auto next = top.ad->Show();
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobInterstitialAd_show_i1 "}));
    Send("AdMobInterstitialAd_onClosed_i1");
    EXPECT_EQ(next.Result(), Ovra::AdResult::Completed);

    EXPECT_EQ(analytics->events, (Strings{"ovra_ad format=interstitial result=capped",
                                          "ovra_ad format=interstitial result=completed",
                                          "ovra_ad format=interstitial result=capped",
                                          "ovra_ad format=interstitial result=completed"}));
}

}  // namespace
