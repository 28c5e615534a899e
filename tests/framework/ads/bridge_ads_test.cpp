/*
 * Drives full-screen and banner ads over a scripted host: a test starts a load or show, plays the
 * native answer with Send, then checks the returned task, the observer events, the bridge messages
 * and the log lines. Tags have the form prefix, action, id, so "AdMobInterstitialAd_load_i1" is a
 * call and "AdMobInterstitialAd_onLoaded_i1" its answer. Loads are pending per ad, but shows go
 * through one displayer shared by the ads of a test, so a show must be closed before the next can
 * start. Mark() comes before the calls whose messages are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/ads/banner_ad_helper.h"
#include "framework/ads/default_banner_ad.h"
#include "framework/ads/default_full_screen_ad.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using Engine::ReplyThread;
using Ovra::AdLoadResult;
using Ovra::AdResult;
using Ovra::Internal::BannerAdHelper;
using Ovra::Internal::DefaultBannerAd;
using Ovra::Internal::DefaultFullScreenAd;
using Ovra::Internal::MessageHelper;

using Strings = std::vector<std::string>;

class FullScreenBridgeAdTest : public BridgeAdTest {
protected:
    // Ads made here share the fixture's displayer and report the network "ad_mob". The rewarded
    // flag only picks how a close payload is read: CompletedOnReward needs the payload "true",
    // while CompletedOnAnyClose ignores it.
    std::shared_ptr<DefaultFullScreenAd> Make(const std::string& prefix, const std::string& id, bool rewarded) {
        return std::make_shared<DefaultFullScreenAd>(
            prefix, bridge, logger, Displayer(), [] {},
            rewarded ? &DefaultFullScreenAd::CompletedOnReward : &DefaultFullScreenAd::CompletedOnAnyClose, "ad_mob",
            id);
    }
    // Every event an observer of the ad hears, in order.
    void Watch(Ovra::IAd& ad, Strings& events) {
        // The callbacks hold the events list by reference, so it must live as long as the ad can
        // still call them.
        ad.AddObserver({.OnLoaded = [&events] { events.push_back("loaded"); },
                        .OnLoadResult =
                            [&events](const AdLoadResult& r) {
                                // A failed load reads "result ad_mob false 3 No fill". A
                                // successful one reads "result ad_mob true 0 " with a space at the
                                // end, because the error message is empty.
                                events.push_back("result " + r.Network + " " + (r.Result ? "true" : "false") + " " +
                                                 std::to_string(r.ErrorCode) + " " + r.ErrorMessage);
                            },
                        .OnClicked = [&events] { events.push_back("clicked"); }});
    }
};

TEST_F(FullScreenBridgeAdTest, LoadsJoinWhilePendingAndOneCallbackSettlesThemAll) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    Strings first, second;
    Watch(*ad, first);
    Watch(*ad, second);
    Mark();
    // The second load finds one pending and joins it, so a single load call crosses the bridge and
    // a single answer completes both tasks.
    auto a = ad->Load();
    auto b = ad->Load();
    EXPECT_EQ(Messages(), (Strings{"call AdMobInterstitialAd_load_i1 "}));
    Send("AdMobInterstitialAd_onLoaded_i1");
    ASSERT_TRUE(a.IsCompleted());
    EXPECT_TRUE(a.Result());
    EXPECT_TRUE(b.Result());
    // Two joined loads still give each observer one result, and the result comes before the loaded
    // event.
    EXPECT_EQ(first, (Strings{"result ad_mob true 0 ", "loaded"}));
    EXPECT_EQ(second, first);
    // Each line shows the state before the step changes it: the first Load logs loading = false,
    // and OnLoaded still logs true. The constructor line is included because Mark() trims only the
    // bridge messages, not the logger.
    EXPECT_EQ(logger->lines,
              (Strings{"DefaultFullScreenAd: constructor: prefix = AdMobInterstitialAd id = i1",
                       "DefaultFullScreenAd: Load: prefix = AdMobInterstitialAd id = i1 loading = false",
                       "DefaultFullScreenAd: Load: prefix = AdMobInterstitialAd id = i1 loading = true",
                       "DefaultFullScreenAd: OnLoaded: prefix = AdMobInterstitialAd id = i1 loading = true"}));
}

// Without a pending load or show, failures and closes leave just a log line. OnLoaded and
// OnClicked still reach observers, but no load result is reported because no load was asked for.
TEST_F(FullScreenBridgeAdTest, CallbacksWithNothingPendingOnlyLogOrTellOnLoaded) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    Strings events;
    Watch(*ad, events);
    Send("AdMobInterstitialAd_onLoaded_i1");
    Send("AdMobInterstitialAd_onFailedToLoad_i1", R"({"code":3,"message":"No fill"})");
    Send("AdMobInterstitialAd_onClosed_i1", "true");
    Send("AdMobInterstitialAd_onFailedToShow_i1", R"({"code":1,"message":null})");
    Send("AdMobInterstitialAd_onClicked_i1");
    EXPECT_EQ(events, (Strings{"loaded", "clicked"}));
    EXPECT_EQ(logger->lines.at(2),
              "DefaultFullScreenAd: OnFailedToLoad: prefix = AdMobInterstitialAd id = i1 loading = false message = No fill");
    EXPECT_EQ(logger->lines.at(3),
              "DefaultFullScreenAd: OnClosed: prefix = AdMobInterstitialAd id = i1 displaying = false");
    EXPECT_EQ(logger->lines.at(4),
              "DefaultFullScreenAd: OnFailedToShow: prefix = AdMobInterstitialAd id = i1 displaying = false message = ");
    EXPECT_EQ(logger->lines.at(5), "DefaultFullScreenAd: OnClicked: prefix = AdMobInterstitialAd id = i1");
}

TEST_F(FullScreenBridgeAdTest, AFailedLoadReportsTheNetworkErrorOnceAndLateCallbacksChangeNothing) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    Strings events;
    Watch(*ad, events);
    auto load = ad->Load();
    Send("AdMobInterstitialAd_onFailedToLoad_i1", R"({"code":3,"message":"No fill"})");
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    Send("AdMobInterstitialAd_onFailedToLoad_i1", R"({"code":3,"message":"No fill"})");  // duplicate
    Send("AdMobInterstitialAd_onLoaded_i1");                                            // late
    // The first failure ends the pending load, so the duplicate has nothing to report. The late
    // OnLoaded raises its event but no second result.
    EXPECT_EQ(events, (Strings{"result ad_mob false 3 No fill", "loaded"}));
}

// A usable payload is an object with an integer code that fits in 32 bits and a text message.
// Anything else must still end the operation, or the caller would wait forever; the load then
// reports code -1 and "malformed payload". The value 4294967296 is 2 to the power 32, which would
// become 0 if it were cut to 32 bits.
TEST_F(FullScreenBridgeAdTest, AMalformedFailurePayloadStillSettlesThePendingOperation) {
    const Strings payloads{"not json",
                           "[]",
                           R"({"code":3})",
                           R"({"message":"x"})",
                           R"({"code":"3","message":"x"})",
                           R"({"code":3.5,"message":"x"})",
                           R"({"code":4294967296,"message":"x"})",
                           R"({"code":3,"message":5})"};
    // One ad serves all payloads, so each round also proves that the round before left nothing
    // pending.
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    Strings events;
    Watch(*ad, events);
    for (const auto& payload : payloads) {
        events.clear();
        auto load = ad->Load();
        EXPECT_NO_THROW(Send("AdMobInterstitialAd_onFailedToLoad_i1", payload));
        ASSERT_TRUE(load.IsCompleted()) << payload;
        EXPECT_FALSE(load.Result());
        EXPECT_EQ(events, (Strings{"result ad_mob false -1 malformed payload"})) << payload;

        // The show starts although the load has just failed: the ad passes the request to the
        // native side without checking for a loaded ad first. A show failure gives the caller only
        // Failed, without the error details.
        auto show = ad->Show();
        EXPECT_NO_THROW(Send("AdMobInterstitialAd_onFailedToShow_i1", payload));
        ASSERT_TRUE(show.IsCompleted()) << payload;
        EXPECT_EQ(show.Result(), AdResult::Failed);
    }
}

TEST_F(FullScreenBridgeAdTest, OneShowAtATimeAcrossNetworksAndTheCloseSettlesIt) {
    auto a = Make("AdMobInterstitialAd", "i1", false);
    // The second ad has another network, prefix and close parser, and shares nothing with the
    // first but the displayer, bridge and logger.
    auto b = std::make_shared<DefaultFullScreenAd>("FacebookAdsRewardedAd", bridge, logger, Displayer(), [] {},
                                                   &DefaultFullScreenAd::CompletedOnReward, "facebook_ads", "r1");
    Mark();
    auto showA = a->Show();
    // This show joins the pending one instead of sending its own call, so its task will carry the
    // outcome of the first ad.
    auto showB = b->Show();
    EXPECT_EQ(Messages(), (Strings{"call AdMobInterstitialAd_show_i1 "}));
    EXPECT_EQ(logger->lines.back(), "DefaultFullScreenAd: Show: prefix = FacebookAdsRewardedAd id = r1 displaying = true");
    Send("AdMobInterstitialAd_onClosed_i1", "false");
    EXPECT_EQ(showA.Result(), AdResult::Completed);
    // The first ad's parser decides for both. Under the second ad's own CompletedOnReward the
    // payload "false" would have given Canceled.
    EXPECT_EQ(showB.Result(), AdResult::Completed);
    Send("AdMobInterstitialAd_onClosed_i1", "true");  // a duplicate close finds nothing pending
    EXPECT_FALSE(Displayer()->IsProcessing());
}

TEST_F(FullScreenBridgeAdTest, CloseResultsOfTheParsers) {
    struct Case {
        bool rewarded;
        std::string payload;
        AdResult expected;
    };
    // The reward test is an exact match, so "True" and an empty payload count as no reward. An
    // interstitial completes on any payload.
    const std::vector<Case> cases{{true, "true", AdResult::Completed},   {true, "false", AdResult::Canceled},
                                  {true, "", AdResult::Canceled},        {true, "True", AdResult::Canceled},
                                  {false, "false", AdResult::Completed}, {false, "", AdResult::Completed}};
    auto interstitial = Make("AdMobInterstitialAd", "i1", false);
    auto rewarded = Make("AdMobRewardedAd", "r1", true);
    for (const auto& c : cases) {
        // Both ads are reused across the cases, which works because every show is closed before
        // the next begins; otherwise the next one would join it.
        auto& ad = c.rewarded ? rewarded : interstitial;
        auto show = ad->Show();
        Send((c.rewarded ? "AdMobRewardedAd_onClosed_r1" : "AdMobInterstitialAd_onClosed_i1"), c.payload);
        EXPECT_EQ(show.Result(), c.expected) << c.payload;
    }
}

// A close or failure of an ad that is not the one showing (late, duplicate, or of an ad never shown)
// is logged and dropped: it neither ends the show nor, above all, completes a rewarded show that was
// never watched. The shown ad's own close settles it.
TEST_F(FullScreenBridgeAdTest, OnlyTheShownAdsOwnCloseSettlesThePendingShow) {
    // The stray payloads are chosen to tempt a wrong result: an interstitial's close would read as
    // Completed and a rewarded ad's "true" as an earned reward, while the show in progress belongs
    // to the other ad.
    struct Case {
        const char* name;
        bool rewardedShows;  // which of the two ads shows; the other one's callback arrives
        const char* strayTag;
        const char* strayPayload;
    };
    const Case cases[] = {
        {"an interstitial's close during a rewarded show", true, "AdMobInterstitialAd_onClosed_i1", ""},
        {"an interstitial's failure during a rewarded show", true, "AdMobInterstitialAd_onFailedToShow_i1",
         R"({"code":1,"message":"x"})"},
        {"a rewarded ad's close during an interstitial show", false, "AdMobRewardedAd_onClosed_r1", "true"},
    };
    auto interstitial = Make("AdMobInterstitialAd", "i1", false);
    auto rewarded = Make("AdMobRewardedAd", "r1", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shown = c.rewardedShows ? rewarded : interstitial;
        auto show = shown->Show();
        // The capture starts after Show, so the single warning counted below comes from the stray
        // callback.
        Engine::LogCapture capture;
        Send(c.strayTag, c.strayPayload);
        EXPECT_FALSE(show.IsCompleted());
        EXPECT_TRUE(Displayer()->IsProcessing());
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
        Send(c.rewardedShows ? "AdMobRewardedAd_onClosed_r1" : "AdMobInterstitialAd_onClosed_i1", "false");
        ASSERT_TRUE(show.IsCompleted());
        // The payload "false" tells the parsers apart: a shown rewarded ad gives Canceled and a
        // shown interstitial Completed.
        EXPECT_EQ(show.Result(), c.rewardedShows ? AdResult::Canceled : AdResult::Completed);
    }
    // A duplicate close after the show ended finds nothing pending.
    auto show = rewarded->Show();
    Send("AdMobRewardedAd_onClosed_r1", "false");
    Send("AdMobRewardedAd_onClosed_r1", "true");
    // The first close is final: the later "true" can't turn a canceled show into a rewarded one.
    EXPECT_EQ(show.Result(), AdResult::Canceled);
    EXPECT_FALSE(Displayer()->IsProcessing());
}

// An error thrown by the native call must come back as a faulted task, not escape from Load or
// Show. It must also clear the pending state, or later calls would join an operation that never
// ends.
TEST_F(FullScreenBridgeAdTest, AFailingBridgeCallFailsTheCallerAndLeavesTheHelperIdle) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    host->SetCallFailure("AdMobInterstitialAd_load_i1", "native load crashed");
    host->SetCallFailure("AdMobInterstitialAd_show_i1", "native show crashed");
    auto load = ad->Load();
    auto show = ad->Show();
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_FALSE(Displayer()->IsProcessing());
    host->ClearCallFailure("AdMobInterstitialAd_load_i1");
    host->ClearCallFailure("AdMobInterstitialAd_show_i1");
    // Drops the failed attempts from the list, so the two calls expected below can come only from
    // the retry.
    Mark();
    auto again = ad->Load();
    auto shown = ad->Show();
    EXPECT_EQ(Messages(), (Strings{"call AdMobInterstitialAd_load_i1 ", "call AdMobInterstitialAd_show_i1 "}));
    Send("AdMobInterstitialAd_onLoaded_i1");
    Send("AdMobInterstitialAd_onClosed_i1");
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(shown.Result(), AdResult::Completed);
}

TEST_F(FullScreenBridgeAdTest, CallbacksFromAWorkerThreadArriveOnTheNextFrame) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    // Scripts the host to answer the load call from a worker thread.
    host->SetCallbacks("AdMobInterstitialAd_load_i1", {{"AdMobInterstitialAd_onLoaded_i1", "", ReplyThread::Worker}});
    auto load = ad->Load();
    host->WaitForWorkers();
    // The worker has already delivered its answer, yet the task stays open: the callback waits
    // until the scheduler runs on the main thread, so ad state and observers aren't touched from
    // the worker.
    EXPECT_FALSE(load.IsCompleted());
    Advance(10);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_TRUE(load.Result());
}

TEST_F(FullScreenBridgeAdTest, UnknownIdsAndGoneAdsAreLoggedNotThrown) {
    // This captures the engine log, where the bridge reports unknown tags. The recording logger
    // receives the ads' own lines.
    Engine::LogCapture log;
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    auto show = ad->Show();
    EXPECT_NO_THROW(Send("AdMobInterstitialAd_onClosed_unknown", "true"));
    // A close with an unknown id must not end the show, though it shares the prefix and action of
    // the ad on screen.
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_TRUE(log.Contains("Failed to call handler: AdMobInterstitialAd_onClosed_unknown"));
    Send("AdMobInterstitialAd_onClosed_i1", "true");
    EXPECT_EQ(show.Result(), AdResult::Completed);

    auto gone = Make("AdMobInterstitialAd", "g1", false);
    // Drops the last reference, so the native side now answers an ad that is gone. Neither a plain
    // callback nor one with an unreadable payload may throw.
    gone.reset();
    EXPECT_NO_THROW(Send("AdMobInterstitialAd_onLoaded_g1"));
    EXPECT_NO_THROW(Send("AdMobInterstitialAd_onFailedToLoad_g1", "garbage"));
}

// The observer releases the only reference to the ad while the ad is still handling its callback.
// The result is raised before OnLoaded, so the ad is gone by the time OnLoaded would be raised,
// and that event is skipped. The load task still completes with true, as the caller holds it
// separately.
TEST_F(FullScreenBridgeAdTest, AnObserverThatDestroysTheAdEndsTheCallbackSafely) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    bool loadedHeard = false;
    ad->AddObserver({.OnLoaded = [&] { loadedHeard = true; }, .OnLoadResult = [&](const AdLoadResult&) { ad.reset(); }});
    auto load = ad->Load();
    Send("AdMobInterstitialAd_onLoaded_i1");
    EXPECT_TRUE(load.Result());
    EXPECT_FALSE(loadedHeard);
}

TEST_F(FullScreenBridgeAdTest, IsLoadedIsTrueExactlyForTrue) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    for (const auto& [reply, expected] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"True", false}, {"", false}, {"1", false}}) {
        // The reply changes each round and the result follows it, so IsLoaded asks the host on
        // every call and keeps no copy. Only the exact text "true" counts.
        host->SetReply("AdMobInterstitialAd_isLoaded_i1", reply);
        EXPECT_EQ(ad->IsLoaded(), expected) << reply;
    }
}

// Callbacks find their ad by tag, so a prefix and id pair can belong to one live ad at a time. The
// first ad must stay alive here for its tags to be taken.
TEST_F(FullScreenBridgeAdTest, ASecondAdOnTheSameTagsIsRefused) {
    auto ad = Make("AdMobInterstitialAd", "i1", false);
    EXPECT_THROW(Make("AdMobInterstitialAd", "i1", false), std::invalid_argument);
}

class BannerBridgeAdTest : public BridgeAdTest {};

// The native side takes a top left corner, worked out as position minus anchor times size, so a
// change of anchor, position or size each sends a new corner.
TEST_F(BannerBridgeAdTest, GeometrySendsThePositionBeforeTheSize) {
    DefaultBannerAd banner("AdMobBannerAd", bridge, logger, [] {}, "ad_mob", "b1", {320, 50});
    EXPECT_EQ(banner.Size(), (Ovra::FloatPair{320, 50}));
    Mark();
    banner.SetAnchor({0.5f, 1.0f});
    banner.SetPosition({540, 1920});
    banner.SetSize({640, 100});
    banner.SetVisible(true);
    banner.SetVisible(true);
    // With anchor 0.5, 1 and size 320 x 50, position 0, 0 gives -160, -50, and position 540, 1920
    // gives 380, 1870. Size 640 x 100 moves the corner to 540 - 320 = 220 and 1920 - 100 = 1820,
    // sent ahead of the size itself. Setting the same visibility twice sends it twice.
    EXPECT_EQ(Messages(), (Strings{R"(call AdMobBannerAd_setPosition_b1 {"x":-160,"y":-50})",
                                   R"(call AdMobBannerAd_setPosition_b1 {"x":380,"y":1870})",
                                   R"(call AdMobBannerAd_setPosition_b1 {"x":220,"y":1820})",
                                   R"(call AdMobBannerAd_setSize_b1 {"width":640,"height":100})",
                                   "call AdMobBannerAd_setVisible_b1 true", "call AdMobBannerAd_setVisible_b1 true"}));
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_EQ(banner.Size(), (Ovra::FloatPair{640, 100}));
}

TEST_F(BannerBridgeAdTest, CornersAreTruncatedTowardZeroWhenSentAndKeptAsGiven) {
    BannerAdHelper helper(bridge, MessageHelper("AdMobBannerAd", "b1"), {320, 50});
    Mark();
    // Truncation gives 10 and -3, where rounding would give 11 and rounding down would give -4.
    helper.SetPositionTopLeft({10.7f, -3.2f});
    // Values without an int equivalent still need a defined result: NaN is sent as 0, and 1e20 is
    // capped at the largest 32-bit int, 2147483647.
    helper.SetPositionTopLeft({std::nanf(""), 1e20f});
    EXPECT_EQ(Messages(), (Strings{R"(call AdMobBannerAd_setPosition_b1 {"x":10,"y":-3})",
                                   R"(call AdMobBannerAd_setPosition_b1 {"x":0,"y":2147483647})"}));
    // Sets an ordinary corner again before reading it back, since NaN never compares equal to
    // itself. The helper keeps the fractions and truncates only what it sends.
    helper.SetPositionTopLeft({10.7f, -3.2f});
    EXPECT_EQ(helper.TopLeft(), (Ovra::FloatPair{10.7f, -3.2f}));
}

TEST_F(BannerBridgeAdTest, LoadsAndCallbacksOfABanner) {
    DefaultBannerAd banner("AdMobBannerAd", bridge, logger, [] {}, "ad_mob", "b1", {320, 50});
    Strings events;
    banner.AddObserver({.OnLoaded = [&] { events.push_back("loaded"); },
                        .OnLoadResult = [&](const AdLoadResult& r) { events.push_back(r.Result ? "ok" : r.ErrorMessage); },
                        .OnClicked = [&] { events.push_back("clicked"); }});
    // Queued answers are used one per load call, in order: the first load fails inside the call
    // itself, and the second gets its answer through the main thread.
    host->QueueCallbacks("AdMobBannerAd_load_b1",
                         {{"AdMobBannerAd_onFailedToLoad_b1", R"({"code":2,"message":"Network error"})", ReplyThread::Inline}});
    host->QueueCallbacks("AdMobBannerAd_load_b1", {{"AdMobBannerAd_onLoaded_b1", "", ReplyThread::MainThread}});
    Mark();
    auto failed = banner.Load();  // answered inside the call
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result());
    auto loaded = banner.Load();
    // An answer for the main thread waits for the scheduler, so the load is still pending until
    // time advances.
    EXPECT_FALSE(loaded.IsCompleted());
    Advance(10);
    EXPECT_TRUE(loaded.Result());
    Send("AdMobBannerAd_onClicked_b1");
    // No load is pending here, so the broken payload adds no event, and it must not throw either.
    Send("AdMobBannerAd_onFailedToLoad_b1", "{");
    EXPECT_EQ(events, (Strings{"Network error", "ok", "loaded", "clicked"}));
    EXPECT_EQ(Messages(), (Strings{"call AdMobBannerAd_load_b1 ",
                                   R"(callback AdMobBannerAd_onFailedToLoad_b1 {"code":2,"message":"Network error"})",
                                   "call AdMobBannerAd_load_b1 ", "callback AdMobBannerAd_onLoaded_b1 ",
                                   "callback AdMobBannerAd_onClicked_b1 ", "callback AdMobBannerAd_onFailedToLoad_b1 {"}));
    EXPECT_EQ(logger->lines.at(0), "DefaultBannerAd: constructor: prefix = AdMobBannerAd id = b1");
    EXPECT_EQ(logger->lines.at(1), "DefaultBannerAd: Load: prefix = AdMobBannerAd id = b1 loading = false");
    // The failure arrived inside the load call and already saw loading = true, so the load is
    // registered as pending before the call goes out. In the reverse order this answer would find
    // nothing to settle and the task would stay open.
    EXPECT_EQ(logger->lines.at(2),
              "DefaultBannerAd: OnFailedToLoad: prefix = AdMobBannerAd id = b1 loading = true message = Network error");
}

}  // namespace
