// The framework's ads manager over the scripted native host: the bridge messages from start-up to the
// first loaded ads of one configuration, and the placeholders before, during and after initialisation.
#include "framework/ads/default_ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "framework/analytics/analytics_value.h"
#include "tests/framework/ads/ad_test_support.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using Engine::ReplyThread;
using Ovra::AdFormat;
using Ovra::AdResult;
using Strings = std::vector<std::string>;

// AdMob and IronSource; an AdMob banner, an interstitial waterfall of AdMob then IronSource with a 30 s
// cooldown, and an AdMob rewarded ad retried after 1 s (doubling up to 60 s).
constexpr const char* kExample = R"({
  "networks": [{"network": "ad_mob"}, {"network": "iron_source", "app_id": "is-key"}],
  "ads": [
    {"format": "banner", "instance": {"network": "ad_mob", "id": "b1"}},
    {"format": "interstitial", "interval": 30, "instance": [{"network": "ad_mob", "id": "i1"}, {"network": "iron_source", "id": "is1"}]},
    {"format": "rewarded", "reload_params": [1, 2, 60], "instance": {"network": "ad_mob", "id": "r1"}}
  ]
})";

class DefaultAdsManagerTest : public BridgeAdTest {
protected:
    DefaultAdsManagerTest() {
        host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})");
        host->SetAsyncReply("Platform_testConnection", "true", ReplyThread::Inline);
        host->SetAsyncReply("AdMobBridgeInitialize", "true", ReplyThread::MainThread);
        host->SetAsyncReply("IronSourceBridgeInitialize", "true", ReplyThread::MainThread);
        for (const char* tag : {"AdMobBridgeCreateBannerAd", "AdMobBridgeCreateInterstitialAd",
                                "AdMobBridgeCreateRewardedAd"}) {
            host->SetReply(tag, "true");
        }
        host->SetReply("AdMobBridgeGetBannerAdSize", R"({"width":320,"height":50})");
        host->SetCallbacks("AdMobBannerAd_load_b1", {{"AdMobBannerAd_onLoaded_b1", "", ReplyThread::MainThread}});
        host->SetCallbacks("AdMobInterstitialAd_load_i1",
                           {{"AdMobInterstitialAd_onLoaded_i1", "", ReplyThread::MainThread}});
        host->SetCallbacks("IronSourceBridgeLoadInterstitialAd",
                           {{"IronSourceBridgeOnInterstitialAdFailedToLoad", R"({"code":509,"message":"No fill"})",
                             ReplyThread::MainThread}});
        // The rewarded ad does not fill the first time; the retry a second later does.
        host->QueueCallbacks("AdMobRewardedAd_load_r1", {{"AdMobRewardedAd_onFailedToLoad_r1",
                                                          R"({"code":3,"message":"No fill"})", ReplyThread::MainThread}});
        host->SetCallbacks("AdMobRewardedAd_load_r1", {{"AdMobRewardedAd_onLoaded_r1", "", ReplyThread::MainThread}});
    }

    Strings AdMessages() const {
        Strings out;
        for (const auto& line : Messages()) {
            if (line.find("Platform_") == std::string::npos) out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(DefaultAdsManagerTest, FromStartUpToTheFirstLoadedAds) {
    Ovra::DefaultAdsManager manager(kExample, analytics);
    EXPECT_TRUE(AdMessages().empty());  // construction only parses
    auto init = manager.Initialize();
    Advance(20);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result());
    Advance(2500);  // the retry pause: 1 s and a random fraction of a second

    // The networks start one after the other; then the chains are built and installed in format order,
    // and each installed chain starts its first load; the rewarded ad's retry comes one to two seconds later.
    EXPECT_EQ(AdMessages(),
              (Strings{
                  "call AdMobBridgeInitialize {\"callback_tag\":\"AdMobBridgeInitialize0\",\"message\":\"\"}",
                  "callback AdMobBridgeInitialize0 true",
                  "call IronSourceBridgeInitialize {\"callback_tag\":\"IronSourceBridgeInitialize1\",\"message\":\"is-key\"}",
                  "callback IronSourceBridgeInitialize1 true",
                  R"(call AdMobBridgeCreateBannerAd {"adId":"b1","adSize":0})",
                  "call AdMobBridgeGetBannerAdSize 0",
                  // The placeholder hands its remembered state to the banner (hidden, at the bottom-left
                  // corner: anchor, then position, each converted to the native top-left convention).
                  "call AdMobBannerAd_setVisible_b1 false",
                  R"(call AdMobBannerAd_setPosition_b1 {"x":0,"y":-50})",
                  R"(call AdMobBannerAd_setPosition_b1 {"x":0,"y":1870})",
                  "call AdMobBannerAd_load_b1 ",
                  "call AdMobBridgeCreateInterstitialAd i1",
                  "call AdMobInterstitialAd_load_i1 ",
                  "call IronSourceBridgeLoadInterstitialAd ",
                  "call AdMobBridgeCreateRewardedAd r1",
                  "call AdMobRewardedAd_load_r1 ",
                  "callback AdMobBannerAd_onLoaded_b1 ",
                  "callback AdMobInterstitialAd_onLoaded_i1 ",
                  R"(callback IronSourceBridgeOnInterstitialAdFailedToLoad {"code":509,"message":"No fill"})",
                  R"(callback AdMobRewardedAd_onFailedToLoad_r1 {"code":3,"message":"No fill"})",
                  "call AdMobRewardedAd_load_r1 ",
                  "callback AdMobRewardedAd_onLoaded_r1 ",
              }));
    EXPECT_TRUE(manager.BannerAd()->IsLoaded());
    EXPECT_TRUE(manager.InterstitialAd()->IsLoaded());
    EXPECT_TRUE(manager.RewardedAd()->IsLoaded());
    // The inert plugins are never asked for.
    for (const auto& m : host->Messages().All()) {
        EXPECT_EQ(m.tag.find("AdColony"), std::string::npos);
        EXPECT_EQ(m.tag.find("Adjust"), std::string::npos);
        EXPECT_EQ(m.tag.find("AppsFlyer"), std::string::npos);
    }
}

TEST_F(DefaultAdsManagerTest, PlaceholdersAnswerBeforeInstallationAndStayTheSameObjects) {
    Ovra::DefaultAdsManager manager(kExample, analytics);
    const auto banner = manager.BannerAd();
    const auto interstitial = manager.InterstitialAd();
    const auto rewarded = manager.RewardedAd();
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_EQ(interstitial->Show().Result(), AdResult::NotInitialized);
    EXPECT_EQ(analytics->events, (Strings{"ovra_ad format=interstitial result=not_initialized"}));
    // Banner settings made now reach the banner chain when it is installed.
    banner->SetAnchor({0.5f, 0.0f});
    banner->SetPosition({540.0f, 0.0f});
    banner->SetVisible(true);

    auto first = manager.Initialize();
    auto second = manager.Initialize();
    Advance(1500);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "AdMobBridgeInitialize"), 1u);
    EXPECT_EQ(manager.BannerAd(), banner);
    EXPECT_EQ(manager.InterstitialAd(), interstitial);
    EXPECT_EQ(manager.RewardedAd(), rewarded);
    EXPECT_GE(host->Messages().Count(Engine::HostMessageKind::Call, "AdMobBannerAd_setPosition_b1"), 1u);
    EXPECT_GE(host->Messages().Count(Engine::HostMessageKind::Call, "AdMobBannerAd_setVisible_b1"), 1u);

    // While the interstitial shows, the rewarded ad is capped by the shared display capper.
    auto show = interstitial->Show();
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_EQ(rewarded->Show().Result(), AdResult::Capped);
    Send("AdMobInterstitialAd_onClosed_i1", "");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdResult::Completed);
}

TEST_F(DefaultAdsManagerTest, AFormatMissingFromTheConfigurationStaysEmpty) {
    Ovra::DefaultAdsManager manager(R"({"networks": [{"network": "ad_mob"}],
        "ads": [{"format": "interstitial", "instance": {"network": "ad_mob", "id": "i1"}}]})",
                                    analytics);
    auto init = manager.Initialize();
    Advance(100);
    ASSERT_TRUE(init.Result());
    EXPECT_EQ(manager.RewardedAd()->Show().Result(), AdResult::NotInitialized);
    EXPECT_TRUE(manager.InterstitialAd()->IsLoaded());
}

TEST_F(DefaultAdsManagerTest, ABuildFailureStopsAtItsFormat) {
    Ovra::DefaultAdsManager manager(R"({"networks": [{"network": "ad_mob"}], "ads": [
        {"format": "banner", "instance": {"network": "ad_mob", "id": "b1"}},
        {"format": "interstitial", "load_interval": "abc", "instance": {"network": "ad_mob", "id": "i1"}},
        {"format": "rewarded", "instance": {"network": "ad_mob", "id": "r1"}}]})",
                                    analytics);
    auto init = manager.Initialize();
    Advance(100);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_THROW(init.Result(), std::invalid_argument);
    EXPECT_TRUE(manager.BannerAd()->IsLoaded());  // built before the failing format
    EXPECT_EQ(manager.RewardedAd()->Show().Result(), AdResult::NotInitialized);
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "AdMobBridgeCreateRewardedAd"), 0u);
}

TEST_F(DefaultAdsManagerTest, AMalformedTextFailsTheConstructorAndStartsNothing) {
    EXPECT_ANY_THROW(Ovra::DefaultAdsManager("{", analytics));
    EXPECT_THROW(Ovra::DefaultAdsManager(R"({"ads": {}})", analytics), std::invalid_argument);
    EXPECT_TRUE(AdMessages().empty());
}

}  // namespace
