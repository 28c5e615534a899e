/*
 * Drives simulated ad networks through the string messages a game would send and checks the
 * messages that come back. A test sends with Call or CallAsync, moves a virtual clock with
 * Advance, and collects what arrived with Take, which empties the record for the next step.
 * Outcomes wait on scheduler timers and are delivered from the host's worker, so the record is
 * guarded by a mutex and the helpers wait until the host is idle. Whether a load fills depends on
 * a draw from a replaceable random source, while taps and closes are made directly through Ads().
 */
#include "engine/host/simulated_ads.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/bridge_ad_routes.h"
#include "engine/host/simulated_native_host.h"
#include "engine/json/json.h"
#include "engine/tasks/clock.h"
#include "engine/tasks/task_scheduler.h"

namespace {

using Engine::SimulatedAdFormat;
using Engine::SimulatedAdNetwork;
using Message = std::pair<std::string, std::string>;

// Tests stop one millisecond short of a delay and then step over it, which pins the outcome to its
// exact moment: 49 ms bring nothing, 1 ms more brings the initialisation answer.
constexpr std::int64_t kInitMs = 50;
constexpr std::int64_t kLatencyMs = 100;
// The settings take this in seconds, 5000 / 1000.0 = 5.0. It is kept in milliseconds here so that
// a test can end a show 1 ms early.
constexpr std::int64_t kDurationMs = 5000;

// A simulated host on the virtual clock, with what reached the framework side.
class AdHost : public ::testing::Test {
protected:
    void SetUp() override {
        // The main thread and the virtual clock are in place before the host is built, so nothing
        // the host schedules is timed against the real clock.
        Engine::TaskScheduler::Current().SetMainThread();
        Engine::TaskScheduler::Current().SetClock(&clock_);
        Engine::SimulatedHostSettings settings;
        settings.viewSize = Engine::PixelSize{1080, 1920};
        Engine::SimulatedAdBehaviour behaviour;
        behaviour.fillRate = 1.0;
        behaviour.latencyMs = kLatencyMs;
        behaviour.durationSeconds = kDurationMs / 1000.0;
        behaviour.retryDelayMs = 1000;
        settings.ads.SetAll(behaviour);
        // Each network gets the same delay and a successful result; a test that wants a failure
        // overrides one entry.
        settings.ads.initialization.fill({kInitMs, true});
        host_ = std::make_unique<Engine::SimulatedNativeHost>(settings);
        host_->InitializeMessageBridge([this](const std::string& tag, const std::string& message) {
            // Deliveries come from the host's worker while the test thread reads the same vector,
            // so both sides take the lock.
            std::lock_guard lock(mutex_);
            received_.emplace_back(tag, message);
        });
        host_->Ads().SetRandomSource([this] {
            std::lock_guard lock(mutex_);
            // With no draws queued the source gives 0.5, which fills at the fixture's rate of 1.0
            // and misses at 0.0. Tests that use just those two rates need not queue anything.
            if (draws_.empty()) return 0.5;
            const double next = draws_.front();
            draws_.pop_front();
            return next;
        });
    }
    void TearDown() override {
        // The host goes before the scheduler is reset, and both happen while clock_, which the
        // scheduler was given by address, still exists.
        host_.reset();
        Engine::TaskScheduler::Current().Reset();
    }

    void SetFill(double rate) {
        // Edits a copy and hands it back whole, so latency, duration and the other values stay as
        // they were.
        auto settings = host_->Settings();
        for (auto& network : settings.ads.behaviour)
            for (auto& format : network) format.fillRate = rate;
        host_->SetSettings(settings);
    }
    void Draws(std::vector<double> draws) {
        // Replaces what is left of an earlier queue. Values are taken from the front, and once
        // they run out the source returns to 0.5.
        std::lock_guard lock(mutex_);
        draws_.assign(draws.begin(), draws.end());
    }
    // Moves the virtual clock, fires what is due and waits for the worker to deliver it.
    void Advance(std::int64_t ms) {
        // The order matters: timers must see the new time, and the wait comes last because firing
        // them gives the worker messages to deliver. Timers are run once per step, at its end, so
        // tests walk through chained delays with one Advance for each.
        clock_.AdvanceMs(ms);
        Engine::TaskScheduler::Current().RunTimers();
        host_->WaitUntilIdle();
    }
    std::string Call(const std::string& tag, const std::string& message = "") {
        const std::string reply = host_->Call(tag, message);
        // A call may cause a message without any timer, such as a failed show. Waiting here means
        // that message has been delivered before the helper returns.
        host_->WaitUntilIdle();
        return reply;
    }
    void CallAsync(const std::string& tag, const std::string& message, const std::string& callbackTag) {
        Engine::Json record = Engine::Json::object();
        record["callback_tag"] = callbackTag;
        record["message"] = message;
        // The direct reply is expected to be empty; the real answer comes later as a message on
        // callbackTag.
        EXPECT_EQ(Call(tag, Engine::DumpJson(record)), "");
    }
    // What arrived since the last call.
    std::vector<Message> Take() {
        // The wait has to come before the lock. The delivery handler takes the same mutex, so
        // waiting while holding it would block the worker and never end.
        host_->WaitUntilIdle();
        std::lock_guard lock(mutex_);
        return std::exchange(received_, {});
    }

    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::SimulatedNativeHost> host_;
    // Guards received_ and draws_. These members are declared after host_ and so are destroyed
    // before it, which is why the host must already be released in TearDown.
    std::mutex mutex_;
    std::vector<Message> received_;
    std::deque<double> draws_;
};

TEST_F(AdHost, EachNetworkAnswersItsInitialisationAfterItsDelay) {
    struct Case {
        std::string tag;
        std::string message;
        std::string reply;
    };
    // The answer depends on the message: IronSource needs a non-empty one, and HostAds refuses
    // text that is not JSON. A refusal also arrives after the delay, not at once.
    const std::vector<Case> cases{
        {"AdMobBridgeInitialize", "", "true"},
        {"FacebookAdsBridgeInitialize", "", "true"},
        {"IronSourceBridgeInitialize", "app-key", "true"},
        {"IronSourceBridgeInitialize", "", "false"},
        {"HostAdsBridgeInitialize", R"({"gameId":"123","testModeEnabled":false})", "true"},
        {"HostAdsBridgeInitialize", "not json", "false"},
    };
    // Numbers the callback tags, since two of the networks appear twice and their answers must not
    // be confused.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + " " + c.message);
        const std::string callbackTag = c.tag + std::to_string(n++);
        CallAsync(c.tag, c.message, callbackTag);
        Advance(kInitMs - 1);
        EXPECT_TRUE(Take().empty());
        Advance(1);
        std::vector<Message> got = Take();
        // Returns from the test when nothing arrived, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), (Message{callbackTag, c.reply}));
        Advance(10 * kLatencyMs);  // IronSource's own rewarded fetch, not part of this test
        Take();
    }
}

TEST_F(AdHost, AnInitialisationSetToFailAnswersFalse) {
    auto settings = host_->Settings();
    // Replaces both the delay and the result, so the failure is due after 200 ms and not after the
    // fixture's 50.
    settings.ads.Initialization(SimulatedAdNetwork::AdMob) = {200, false};
    host_->SetSettings(settings);
    CallAsync("AdMobBridgeInitialize", "", "AdMobBridgeInitialize0");
    Advance(199);
    EXPECT_TRUE(Take().empty());
    Advance(1);
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobBridgeInitialize0", "false"}}));
}

// Full-screen ads addressed by per-ad tags: create, load, show, close.
struct BridgeFullScreen {
    // Sent once with the ad id as its message. Later tags are built from prefix, an action and the
    // id, while network and format are what CurrentShow must report for the ad.
    std::string create;
    std::string prefix;
    SimulatedAdNetwork network;
    SimulatedAdFormat format;
};
const std::vector<BridgeFullScreen> kBridgeFullScreens{
    {"AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd", SimulatedAdNetwork::AdMob, SimulatedAdFormat::AppOpen},
    {"AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd", SimulatedAdNetwork::AdMob,
     SimulatedAdFormat::Interstitial},
    {"AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd", SimulatedAdNetwork::AdMob,
     SimulatedAdFormat::RewardedInterstitial},
    {"AdMobBridgeCreateRewardedAd", "AdMobRewardedAd", SimulatedAdNetwork::AdMob, SimulatedAdFormat::Rewarded},
    {"FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd", SimulatedAdNetwork::FacebookAds,
     SimulatedAdFormat::Interstitial},
    {"FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd", SimulatedAdNetwork::FacebookAds,
     SimulatedAdFormat::Rewarded},
};

TEST_F(AdHost, BridgeFullScreenAdsLoadAfterTheLatencyAndCloseRewardedOnlyWhenWatchedToTheEnd) {
    for (const BridgeFullScreen& ad : kBridgeFullScreens) {
        SCOPED_TRACE(ad.prefix);
        const std::string id = "unit-" + ad.prefix;
        // Builds tags such as AdMobRewardedAd_load_unit-AdMobRewardedAd. The id differs for each
        // entry, so ads left over from earlier rounds are not mixed up with the current one.
        const auto tag = [&](const std::string& suffix) { return ad.prefix + suffix + id; };
        EXPECT_EQ(Call(ad.create, id), "true");
        EXPECT_EQ(Call(tag("_isLoaded_")), "false");

        // The second round loads the same ad again without a new create, so a closed ad stays
        // usable. Closing after 5000 ms reports "true", after 4999 ms "false".
        for (const bool watched : {true, false}) {
            EXPECT_EQ(Call(tag("_load_")), "");
            Advance(kLatencyMs - 1);
            EXPECT_TRUE(Take().empty());
            Advance(1);
            EXPECT_EQ(Take(), (std::vector<Message>{{tag("_onLoaded_"), ""}}));
            EXPECT_EQ(Call(tag("_isLoaded_")), "true");

            EXPECT_EQ(Call(tag("_show_")), "");
            const auto show = host_->Ads().CurrentShow();
            ASSERT_TRUE(show.has_value());
            EXPECT_EQ(show->network, ad.network);
            EXPECT_EQ(show->format, ad.format);
            EXPECT_EQ(show->adId, id);
            EXPECT_EQ(Call(tag("_isLoaded_")), "false");  // the shown ad is used up
            Advance(watched ? kDurationMs : kDurationMs - 1);
            // Reaching the full duration sends nothing by itself. The ad stays up until CloseShow,
            // which then reports whether it ran long enough.
            EXPECT_TRUE(Take().empty());
            EXPECT_TRUE(host_->Ads().CloseShow());
            EXPECT_EQ(Take(), (std::vector<Message>{{tag("_onClosed_"), watched ? "true" : "false"}}));
            EXPECT_FALSE(host_->Ads().CurrentShow().has_value());
        }
    }
}

TEST_F(AdHost, AnUnfilledLoadFailsWithTheNoFillErrorAndItsShowFails) {
    // At a rate of 0.0 the default draw of 0.5 misses.
    SetFill(0.0);
    EXPECT_EQ(Call("AdMobBridgeCreateInterstitialAd", "i"), "true");
    Call("AdMobInterstitialAd_load_i");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobInterstitialAd_onFailedToLoad_i", R"({"code":3,"message":"No fill"})"}}));
    EXPECT_EQ(Call("AdMobInterstitialAd_isLoaded_i"), "false");
    // No Advance follows: a show without a loaded ad fails at once, whereas the failed load took
    // the full latency.
    Call("AdMobInterstitialAd_show_i");
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobInterstitialAd_onFailedToShow_i",
                                             R"({"code":1,"message":"The ad is not loaded"})"}}));
    EXPECT_FALSE(host_->Ads().CurrentShow().has_value());
}

TEST_F(AdHost, TheFillIsDrawnFromTheInjectedSourceOncePerLoad) {
    SetFill(0.5);
    // A draw fills when it is below the rate: 0.49 < 0.5 loads the ad, while 0.5 is not below 0.5
    // and misses.
    Draws({0.49, 0.5});
    EXPECT_EQ(Call("FacebookAdsBridgeCreateRewardedAd", "r"), "true");
    Call("FacebookRewardedAd_load_r");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"FacebookRewardedAd_onLoaded_r", ""}}));
    // A load of an ad that holds one reports the fill at once and draws nothing.
    Call("FacebookRewardedAd_load_r");
    EXPECT_EQ(Take(), (std::vector<Message>{{"FacebookRewardedAd_onLoaded_r", ""}}));
    Call("FacebookRewardedAd_show_r");
    host_->Ads().CloseShow();
    Take();
    // The show used up the ad, so this load starts afresh: it draws again and waits for the
    // latency again.
    Call("FacebookRewardedAd_load_r");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"FacebookRewardedAd_onFailedToLoad_r", R"({"code":3,"message":"No fill"})"}}));
}

TEST_F(AdHost, EveryLoadGetsItsOwnOutcomeAndEveryShowExactlyOne) {
    Call("AdMobBridgeCreateInterstitialAd", "a");
    Call("AdMobBridgeCreateRewardedAd", "b");
    // The first load is due at 100 ms. The two started at 30 ms are due at 130, so the step of 70
    // reaches 100 with one outcome and the last 30 bring the other two. The second load of "a"
    // still gets its own answer although the ad has been filled by then.
    Call("AdMobInterstitialAd_load_a");
    Advance(30);
    Call("AdMobInterstitialAd_load_a");
    Call("AdMobRewardedAd_load_b");
    Advance(70);
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobInterstitialAd_onLoaded_a", ""}}));
    Advance(30);
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobInterstitialAd_onLoaded_a", ""}, {"AdMobRewardedAd_onLoaded_b", ""}}));

    Call("AdMobInterstitialAd_show_a");
    Call("AdMobRewardedAd_show_b");  // another full-screen ad is showing
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobRewardedAd_onFailedToShow_b",
                                             R"({"code":1,"message":"Another ad is showing"})"}}));
    // No time has passed since the show, so the close is reported as "false". The second CloseShow
    // finds nothing showing, returns false and adds no message.
    EXPECT_TRUE(host_->Ads().CloseShow());
    EXPECT_FALSE(host_->Ads().CloseShow());
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobInterstitialAd_onClosed_a", "false"}}));
    EXPECT_EQ(Call("AdMobRewardedAd_isLoaded_b"), "true");  // its failed show did not use it up
}

TEST_F(AdHost, AnAdThatWasNeverCreatedFailsItsLoadAndShow) {
    EXPECT_EQ(Call("AdMobRewardedAd_isLoaded_x"), "false");
    // Neither outcome needs the clock to move: an unknown ad is refused at once, not after the
    // latency.
    Call("AdMobRewardedAd_load_x");
    Call("AdMobRewardedAd_show_x");
    EXPECT_EQ(Take(), (std::vector<Message>{
                          {"AdMobRewardedAd_onFailedToLoad_x", R"({"code":3,"message":"The ad was not created"})"},
                          {"AdMobRewardedAd_onFailedToShow_x", R"({"code":1,"message":"The ad was not created"})"},
                      }));
}

TEST_F(AdHost, CreateMessagesRefuseWhatTheNetworkCannotMake) {
    EXPECT_EQ(Call("AdMobBridgeCreateInterstitialAd", ""), "false");
    // Which adSize values are valid depends on the network: IronSource refuses 3 here, while the
    // banner test further down creates an AdMob banner with 3.
    EXPECT_EQ(Call("AdMobBridgeCreateBannerAd", R"({"adId":"b","adSize":9})"), "false");
    EXPECT_EQ(Call("AdMobBridgeCreateBannerAd", "{}"), "false");
    EXPECT_EQ(Call("FacebookAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":2})"), "false");
    EXPECT_EQ(Call("IronSourceBridgeCreateBannerAd", R"({"adId":"b","adSize":3})"), "false");
    EXPECT_EQ(Call("HostAdsBridgeCreateBannerAd", R"({"adId":"b","adSize":1})"), "false");
    // The message is the bare id, with no format or prefix. An id that names no ad is answered
    // with "false".
    EXPECT_EQ(Call("AdMobBridgeDestroyAd", "nothing"), "false");
    Call("AdMobBridgeCreateInterstitialAd", "i");
    EXPECT_EQ(Call("AdMobBridgeDestroyAd", "i"), "true");
    EXPECT_EQ(Call("AdMobInterstitialAd_isLoaded_i"), "false");
}

TEST_F(AdHost, BannerSizesPerNetwork) {
    struct Case {
        std::string tag;
        std::string size;
        std::string reply;
    };
    // For example, 300 by 250 dp becomes 600 by 500 pixels, and 1080 is the view width given in
    // SetUp. A size the network does not have is answered with 0 by 0 and still in the usual JSON
    // form.
    const std::vector<Case> cases{
        // The networks' dp sizes in the view's pixels, two per dp; the full-width ones span the view.
        {"AdMobBridgeGetBannerAdSize", "0", R"({"width":640,"height":100})"},
        {"AdMobBridgeGetBannerAdSize", "1", R"({"width":640,"height":200})"},
        {"AdMobBridgeGetBannerAdSize", "2", R"({"width":1080,"height":100})"},
        {"AdMobBridgeGetBannerAdSize", "3", R"({"width":600,"height":500})"},
        {"FacebookAdsBridgeGetBannerAdSize", "0", R"({"width":1080,"height":100})"},
        {"FacebookAdsBridgeGetBannerAdSize", "1", R"({"width":1080,"height":180})"},
        {"FacebookAdsBridgeGetBannerAdSize", "3", R"({"width":600,"height":500})"},
        {"IronSourceBridgeGetBannerAdSize", "0", R"({"width":640,"height":100})"},
        {"IronSourceBridgeGetBannerAdSize", "1", R"({"width":640,"height":180})"},
        {"IronSourceBridgeGetBannerAdSize", "2", R"({"width":600,"height":500})"},
        {"HostAdsBridgeGetBannerAdSize", "0", R"({"width":640,"height":100})"},
        {"HostAdsBridgeGetBannerAdSize", "7", R"({"width":0,"height":0})"},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.tag, c.size), c.reply) << c.tag << " " << c.size;
}

TEST_F(AdHost, BannersShowWhereTheGamePutsThemOnceLoadedAndVisible) {
    struct Case {
        std::string create;
        std::string prefix;
        int adSize;
        // The size in pixels that the banner must have right after creation, before the game sets
        // another one.
        Engine::PixelSize size;
    };
    const std::vector<Case> cases{
        {"AdMobBridgeCreateBannerAd", "AdMobBannerAd", 3, {600, 500}},
        {"FacebookAdsBridgeCreateBannerAd", "FacebookBannerAd", 0, {1080, 100}},
        {"IronSourceBridgeCreateBannerAd", "IronSourceBannerAd", 0, {640, 100}},
        {"HostAdsBridgeCreateBannerAd", "HostBannerAd", 0, {640, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const auto tag = [&](const std::string& suffix) { return c.prefix + suffix + "ban"; };
        // Joins the pieces into a message such as {"adId":"ban","adSize":3}.
        EXPECT_EQ(Call(c.create, R"({"adId":"ban","adSize":)" + std::to_string(c.adSize) + "}"), "true");
        // The four banners share the id "ban" and are not destroyed between rounds, so the lookup
        // needs the prefix as well to find the right one.
        const auto made = host_->Ads().Banner(Engine::BridgeAdName(c.prefix, "ban"));
        ASSERT_TRUE(made.has_value());
        EXPECT_EQ((std::pair{made->width, made->height}), (std::pair{c.size.width, c.size.height}));
        // Visibility set before the load is remembered: once the load fills, the banner is listed
        // without a second message.
        Call(tag("_setVisible_"), "true");
        EXPECT_TRUE(host_->Ads().VisibleBanners().empty());  // nothing loaded yet
        Call(tag("_load_"));
        Advance(kLatencyMs);
        EXPECT_EQ(Take(), (std::vector<Message>{{tag("_onLoaded_"), ""}}));
        EXPECT_EQ(Call(tag("_isLoaded_")), "true");
        // In the 1080 by 1920 view, (1080 - 640) / 2 = 220 centres the banner across, and 1920 -
        // 100 = 1820 puts it against the far edge. The size sent next replaces the one from
        // creation, even for the 600 by 500 banner.
        Call(tag("_setPosition_"), R"({"x":220,"y":1820})");
        Call(tag("_setSize_"), R"({"width":640,"height":100})");
        auto banners = host_->Ads().VisibleBanners();
        ASSERT_EQ(banners.size(), 1u);
        EXPECT_EQ(banners[0].adId, "ban");
        EXPECT_EQ((std::vector<int>{banners[0].x, banners[0].y, banners[0].width, banners[0].height}),
                  (std::vector<int>{220, 1820, 640, 100}));
        // The point lies inside the rectangle, which spans 220 to 860 across and 1820 to 1920
        // down. The next point is outside it, so it returns false and sends no click message.
        EXPECT_TRUE(host_->Ads().ClickBanner(230, 1830));
        EXPECT_FALSE(host_->Ads().ClickBanner(10, 10));
        EXPECT_EQ(Take(), (std::vector<Message>{{tag("_onClicked_"), ""}}));
        // Also needed by the next round, which expects to find no visible banner before its own
        // load and exactly one after it.
        Call(tag("_setVisible_"), "false");
        EXPECT_TRUE(host_->Ads().VisibleBanners().empty());
        Call(tag("_show_"));  // a banner is not shown full screen
        EXPECT_EQ(Take(), (std::vector<Message>{{tag("_onFailedToShow_"),
                                                 R"({"code":1,"message":"A banner is not shown full screen"})"}}));
    }
}

TEST_F(AdHost, ATapOnTheFullScreenAdIsAClick) {
    Call("AdMobBridgeCreateRewardedAd", "r");
    Call("AdMobRewardedAd_load_r");
    Advance(kLatencyMs);
    Take();
    Call("AdMobRewardedAd_show_r");
    // A tap reports the click and nothing else: no close message comes with it.
    EXPECT_TRUE(host_->Ads().ClickShow());
    EXPECT_EQ(Take(), (std::vector<Message>{{"AdMobRewardedAd_onClicked_r", ""}}));
}

TEST_F(AdHost, IronSourceFetchesItsRewardedAdItselfAndAgainAfterEachShow) {
    EXPECT_EQ(Call("IronSourceBridgeHasRewardedAd"), "false");
    CallAsync("IronSourceBridgeInitialize", "key", "IronSourceBridgeInitialize0");
    // The fetch starts when initialisation is done, so the two delays add up: the answer comes at
    // 50 ms and the loaded message 100 ms later, at 150.
    Advance(kInitMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeInitialize0", "true"}}));
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdLoaded", ""}}));
    EXPECT_EQ(Call("IronSourceBridgeHasRewardedAd"), "true");

    Call("IronSourceBridgeShowRewardedAd", "placement");
    EXPECT_EQ(host_->Ads().CurrentShow()->format, SimulatedAdFormat::Rewarded);
    host_->Ads().ClickShow();
    // 1000 of the 5000 ms have been watched, so the close below reports "false".
    Advance(1000);
    host_->Ads().CloseShow();  // early
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdClicked", ""},
                                            {"IronSourceBridgeOnRewardedAdClosed", "false"}}));
    // No load was requested. The close itself started the next fetch, which needs the usual
    // latency.
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdLoaded", ""}}));
    Call("IronSourceBridgeShowRewardedAd", "placement");
    Advance(kDurationMs);
    SetFill(0.0);  // the fetch that follows the close misses
    host_->Ads().CloseShow();
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdClosed", "true"}}));

    // A miss is retried after the retry delay, silently.
    Advance(kLatencyMs);
    EXPECT_TRUE(Take().empty());
    SetFill(1.0);
    // 999 + 1 reaches the retry delay of 1000 ms set in SetUp, counted from the miss. The retry
    // then has a latency of its own, so it takes a further step to bring the loaded message.
    Advance(999);
    EXPECT_TRUE(Take().empty());
    Advance(1);  // the retry starts
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdLoaded", ""}}));
}

TEST_F(AdHost, IronSourceInterstitialOnItsFixedTags) {
    EXPECT_EQ(Call("IronSourceBridgeHasInterstitialAd"), "false");
    // The tags of this ad hold no id; the "a" travels as the message and does not come back in the
    // answer.
    Call("IronSourceBridgeShowInterstitialAd", "a");
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdFailedToShow",
                                             R"({"code":1,"message":"The ad is not loaded"})"}}));
    Call("IronSourceBridgeLoadInterstitialAd");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdLoaded", ""}}));
    EXPECT_EQ(Call("IronSourceBridgeHasInterstitialAd"), "true");
    Call("IronSourceBridgeShowInterstitialAd", "a");
    host_->Ads().ClickShow();
    // Unlike the rewarded ad, this one closes with an empty message and does not say whether it
    // was watched to the end.
    host_->Ads().CloseShow();
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdClicked", ""},
                                            {"IronSourceBridgeOnInterstitialAdClosed", ""}}));
    // The ad was used up by the show, so the next load has to fetch again, and at this rate it
    // misses.
    SetFill(0.0);
    Call("IronSourceBridgeLoadInterstitialAd");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnInterstitialAdFailedToLoad",
                                             R"({"code":3,"message":"No fill"})"}}));
    // A rewarded show before the network started fails.
    Call("IronSourceBridgeShowRewardedAd", "p");
    EXPECT_EQ(Take(), (std::vector<Message>{{"IronSourceBridgeOnRewardedAdFailedToShow",
                                             R"({"code":1,"message":"The network is not initialised"})"}}));
}

TEST_F(AdHost, HostAdsLoadsAndShowsByIdOnItsThreeCallbacks) {
    EXPECT_EQ(Call("HostAdsBridgeHasRewardedAd", "r"), "false");
    // A filled load is reported twice, in this order: first on the shared loaded tag with the ad
    // id as the message, then as "true" on the request's own callback tag.
    CallAsync("HostAdsBridgeLoadRewardedAd", "r", "HostAdsBridgeLoadRewardedAd0");
    Advance(kLatencyMs - 1);
    EXPECT_TRUE(Take().empty());
    Advance(1);
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostAdsBridgeOnLoaded", "r"}, {"HostAdsBridgeLoadRewardedAd0", "true"}}));
    EXPECT_EQ(Call("HostAdsBridgeHasRewardedAd", "r"), "true");

    Call("HostAdsBridgeShowRewardedAd", "r");
    ASSERT_TRUE(host_->Ads().CurrentShow().has_value());
    EXPECT_EQ(host_->Ads().CurrentShow()->network, SimulatedAdNetwork::HostAds);
    // The tap is accepted and returns true, but the messages taken after the close hold no click.
    EXPECT_TRUE(host_->Ads().ClickShow());  // the network reports no taps
    Advance(kDurationMs);
    host_->Ads().CloseShow();
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostAdsBridgeOnClosed", R"({"ad_id":"r","rewarded":true})"}}));

    // The first show used up the ad. The tags here are shared between ads, so the failure carries
    // the id in its JSON.
    Call("HostAdsBridgeShowRewardedAd", "r");
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostAdsBridgeOnFailedToShow",
                                             R"({"ad_id":"r","message":"The ad is not loaded"})"}}));

    SetFill(0.0);
    // Two loads of one id are pending at the same time and each is answered on its own callback
    // tag. A miss sends just that "false", with no message on a shared tag.
    CallAsync("HostAdsBridgeLoadRewardedAd", "r", "HostAdsBridgeLoadRewardedAd1");
    CallAsync("HostAdsBridgeLoadRewardedAd", "r", "HostAdsBridgeLoadRewardedAd2");
    Advance(kLatencyMs);
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostAdsBridgeLoadRewardedAd1", "false"},
                                            {"HostAdsBridgeLoadRewardedAd2", "false"}}));

    SetFill(1.0);
    CallAsync("HostAdsBridgeLoadRewardedAd", "r", "HostAdsBridgeLoadRewardedAd3");
    Advance(kLatencyMs);
    Take();
    Call("HostAdsBridgeShowRewardedAd", "r");
    // One millisecond short of the full duration is enough to lose the reward.
    Advance(kDurationMs - 1);
    host_->Ads().CloseShow();
    EXPECT_EQ(Take(), (std::vector<Message>{{"HostAdsBridgeOnClosed", R"({"ad_id":"r","rewarded":false})"}}));
}

TEST_F(AdHost, CallbacksReachTheFrameworkFromTheHostsWorker) {
    std::thread::id deliveredOn;
    // Takes the place of the fixture's handler, so received_ stays empty in this test. deliveredOn
    // is written on the worker and read after Advance, whose wait for the idle host puts the write
    // before the read.
    host_->InitializeMessageBridge([&](const std::string&, const std::string&) { deliveredOn = std::this_thread::get_id(); });
    Call("AdMobBridgeCreateInterstitialAd", "i");
    Call("AdMobInterstitialAd_load_i");
    Advance(kLatencyMs);
    // A default-made id stands for no thread, so this shows that a message arrived at all; the
    // next line shows that it did not arrive on the test's own thread.
    EXPECT_NE(deliveredOn, std::thread::id());
    EXPECT_NE(deliveredOn, std::this_thread::get_id());
}

TEST_F(AdHost, PendingOutcomesAreDroppedWithTheHost) {
    Call("AdMobBridgeCreateInterstitialAd", "i");
    Call("AdMobInterstitialAd_load_i");
    // The load is still pending when the host goes away. Advance and Take both use host_ and
    // cannot be called after this, so the clock and the timers are stepped by hand and received_
    // is read directly. TearDown's own reset then finds an empty pointer and does nothing.
    host_.reset();
    clock_.AdvanceMs(kLatencyMs);
    Engine::TaskScheduler::Current().RunTimers();  // nothing left to touch: no crash under the sanitizers
    EXPECT_TRUE(received_.empty());
}

}  // namespace
