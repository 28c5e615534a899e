// A rewarded ad chain built by hand, as the ads configuration builds it: the analytics wrapper over
// the lazy placeholder (with the manager's shared 0.1 s capper), the generic wrapper (30 s display
// cooldown, paced retries) and a waterfall of two guarded bridge ads of two networks, all over the
// scripted native host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/analytics_full_screen_ad.h"
#include "framework/ads/backoff_retrier.h"
#include "framework/ads/cooldown_capper.h"
#include "framework/ads/default_full_screen_ad.h"
#include "framework/ads/generic_full_screen_ad.h"
#include "framework/ads/guarded_full_screen_ad.h"
#include "framework/ads/lazy_full_screen_ad.h"
#include "framework/ads/lock_capper.h"
#include "framework/ads/multi_full_screen_ad.h"
#include "tests/framework/ads/ad_test_support.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using namespace Ovra::Internal;
using Engine::ReplyThread;
using Strings = std::vector<std::string>;

class AdChainTest : public BridgeAdTest {
protected:
    AdChainTest() {
        host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})");
        host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Inline);
        // AdMob never fills; Facebook fills on the next frame, and closes with the reward.
        host->SetCallbacks("AdMobRewardedAd_load_a1", {{"AdMobRewardedAd_onFailedToLoad_a1",
                                                        R"({"code":3,"message":"No fill"})", ReplyThread::MainThread}});
        host->SetCallbacks("FacebookAdsRewardedAd_load_f1",
                           {{"FacebookAdsRewardedAd_onLoaded_f1", "", ReplyThread::MainThread}});
        host->SetCallbacks("FacebookAdsRewardedAd_show_f1",
                           {{"FacebookAdsRewardedAd_onClosed_f1", "true", ReplyThread::MainThread}});

        auto displayer = Displayer();
        admob = std::make_shared<GuardedFullScreenAd>(std::make_shared<DefaultFullScreenAd>(
            "AdMobRewardedAd", bridge, logger, displayer, [] {}, &DefaultFullScreenAd::CompletedOnReward, "ad_mob", "a1"));
        facebook = std::make_shared<GuardedFullScreenAd>(
            std::make_shared<DefaultFullScreenAd>("FacebookAdsRewardedAd", bridge, logger, displayer, [] {},
                                                  &DefaultFullScreenAd::CompletedOnReward, "facebook_ads", "f1"));
        auto waterfall = std::make_shared<MultiFullScreenAd>();
        waterfall->AddItem(admob);
        waterfall->AddItem(facebook);
        generic = std::make_shared<GenericFullScreenAd>(waterfall, std::make_shared<Capper>(30.0f),
                                                        std::make_shared<LockCapper>(),
                                                        std::make_shared<Retrier>(2, 2, 10, random));
        lazy = std::make_shared<LazyFullScreenAd>(sharedCapper);
        chain = std::make_shared<AnalyticsFullScreenAd>(lazy, analytics, Ovra::AdFormat::Rewarded);
        chain->AddObserver({.OnLoadResult = [this](const Ovra::AdLoadResult& r) {
            results.push_back(r.Network + " " + (r.Result ? "true" : "false") + " " + std::to_string(r.ErrorCode) +
                              " " + r.ErrorMessage);
        }});
        Mark();
    }

    // The ad messages (platform queries left out) since the last Mark().
    Strings AdMessages() const {
        Strings out;
        for (const auto& line : Messages()) {
            if (line.find("Platform_") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<Capper> sharedCapper = std::make_shared<Capper>(0.1f);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<GuardedFullScreenAd> admob, facebook;
    std::shared_ptr<GenericFullScreenAd> generic;
    std::shared_ptr<LazyFullScreenAd> lazy;
    std::shared_ptr<AnalyticsFullScreenAd> chain;
    Strings results;
};

TEST_F(AdChainTest, LoadFailOverShowRewardAndCooldown) {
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

    // The show fails over: AdMob has nothing (no request, asked to load again), Facebook shows.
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

    // Cooldowns: the shared 0.1 s capper first, then the generic wrapper's 30 s display cooldown.
    EXPECT_EQ(chain->Show().Result(), Ovra::AdResult::Capped);
    Advance(100);
    Mark();
    EXPECT_EQ(chain->Show().Result(), Ovra::AdResult::Capped);
    EXPECT_TRUE(AdMessages().empty());
    Advance(18000);
    Mark();
    auto again = chain->Show();
    EXPECT_EQ(AdMessages(), (Strings{"call AdMobRewardedAd_load_a1 ", "call FacebookAdsRewardedAd_show_f1 "}));
    host->SetCallbacks("FacebookAdsRewardedAd_show_f1",
                       {{"FacebookAdsRewardedAd_onClosed_f1", "false", ReplyThread::Inline}});
    Advance(10);
    EXPECT_EQ(again.Result(), Ovra::AdResult::Completed);

    EXPECT_EQ(analytics->events, (Strings{"ovra_ad format=rewarded result=not_initialized",
                                          "ovra_ad format=rewarded result=capped",
                                          "ovra_ad format=rewarded result=completed",
                                          "ovra_ad format=rewarded result=capped",
                                          "ovra_ad format=rewarded result=capped",
                                          "ovra_ad format=rewarded result=completed"}));
}

}  // namespace
