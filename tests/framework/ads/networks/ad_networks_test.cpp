// The four network plugins over the scripted native host: their create, cache and callback rules, as
// the bridge messages they send and the results their ads give.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "framework/ads/networks/ad_mob.h"
#include "framework/ads/networks/ad_mob_impl_editor.h"
#include "framework/ads/networks/facebook_ads_impl_editor.h"
#include "framework/ads/networks/host_ads_impl_editor.h"
#include "framework/ads/networks/iron_source_impl_editor.h"
#include "framework/ads/networks/facebook_ads.h"
#include "framework/ads/networks/facebook_ads_config.h"
#include "framework/ads/networks/host_ads.h"
#include "framework/ads/networks/host_ads_config.h"
#include "framework/ads/networks/iron_source.h"
#include "framework/ads/networks/iron_source_config.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "framework/native/plugin_manager.h"
#include "tests/framework/ads/bridge_ad_test_support.h"

namespace {

using namespace OvraTest;
using namespace Ovra::Internal;
using Engine::ReplyThread;
using Ovra::AdFormat;
using Ovra::AdResult;
using Strings = std::vector<std::string>;

// Common ground for the plugin tests: the bridge messages of the ads, and a show that belongs to
// no plugin under test.
class NetworkTest : public BridgeAdTest {
protected:
    // Set in the constructor so that the reply is in place before the plugin members of derived
    // fixtures are created.
    NetworkTest() { host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})"); }

    // Leaves out the platform messages, so that a test can compare the whole remaining sequence,
    // order included, without depending on when the view size is asked.
    Strings AdMessages() const {
        Strings out;
        for (const auto& line : Messages()) {
            if (line.find("Platform_") == std::string::npos) out.push_back(line);
        }
        return out;
    }
    // The shared displayer's show, started as an ad of another network would start it; only that ad's
    // own close ends it (EndForeignShow).
    Engine::Task<AdResult> ForeignShow() { return Displayer()->Show(&foreignAd, [] {}); }
    void EndForeignShow(AdResult result) { Displayer()->Settle(&foreignAd, result, "the foreign ad's close"); }

    // Only the address of this member matters; it serves as the identity of the foreign ad.
    const int foreignAd = 0;
};

// ---- AdMob and Facebook ads: one cache by id for every format ----

TEST_F(NetworkTest, AdMobCachesOneAdPerIdWhateverFormatAsksForIt) {
    host->SetReply("AdMobBridgeCreateBannerAd", "true");
    host->SetReply("AdMobBridgeGetBannerAdSize", R"({"width":320,"height":50})");
    host->SetReply("AdMobBridgeCreateInterstitialAd", "true");
    auto admob = Ovra::IAdMob::Create(bridge, logger, [] {});

    auto banner = admob->CreateBannerAd("b", Ovra::AdMobBannerAdSize::Normal);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Size(), (Ovra::FloatPair{320.0f, 50.0f}));
    Engine::LogCapture capture;
    // The first request for an id decides the size. A later one with another size gets the same
    // banner and a log line, not a new native ad.
    EXPECT_EQ(admob->CreateBannerAd("b", Ovra::AdMobBannerAdSize::MediumRectangle), banner);
    EXPECT_TRUE(capture.Contains("the ad id b was made as Normal and is asked as MediumRectangle"));
    EXPECT_EQ(admob->CreateInterstitialAd("b"), nullptr);  // a banner's id asked as a full-screen ad

    auto interstitial = admob->CreateInterstitialAd("i");
    ASSERT_TRUE(interstitial);
    // Interstitial and rewarded ads share the cache, and the kind made first stays.
    EXPECT_EQ(admob->CreateRewardedAd("i"), interstitial);
    EXPECT_EQ(admob->CreateBannerAd("i", Ovra::AdMobBannerAdSize::Normal), nullptr);
    // Six create requests lead to one banner create with its size query and one interstitial
    // create. The others are answered from the cache or refused before any message is sent.
    EXPECT_EQ(AdMessages(), (Strings{R"(call AdMobBridgeCreateBannerAd {"adId":"b","adSize":0})",
                                     "call AdMobBridgeGetBannerAdSize 0", "call AdMobBridgeCreateInterstitialAd i"}));
    EXPECT_EQ(logger->lines.front(), "AdMob: constructor");
    EXPECT_EQ(logger->lines[1], "AdMob: CreateBannerAd: id = b size = Normal");

    // The rewarded request got the interstitial: its close completes whatever the payload.
    host->SetCallbacks("AdMobInterstitialAd_load_i", {{"AdMobInterstitialAd_onLoaded_i", "", ReplyThread::Inline}});
    // The payload "false" would cancel an ad made as rewarded, so it shows which kind the cached
    // ad really is.
    host->SetCallbacks("AdMobInterstitialAd_show_i", {{"AdMobInterstitialAd_onClosed_i", "false", ReplyThread::Inline}});
    auto asRewarded = admob->CreateRewardedAd("i");
    ASSERT_TRUE(asRewarded->Load().Result());
    EXPECT_EQ(asRewarded->Show().Result(), AdResult::Completed);
}

TEST_F(NetworkTest, AdMobRectangleAsksTheMediumRectangleSizeAndARefusalCachesNothing) {
    host->SetReply("AdMobBridgeCreateBannerAd", "true");
    host->SetReply("AdMobBridgeGetBannerAdSize", R"({"width":300})");
    // The native side refuses the create, which must end as a null ad.
    host->SetReply("AdMobBridgeCreateInterstitialAd", "false");
    auto admob = Ovra::IAdMob::Create(bridge, logger, [] {});
    auto rect = admob->CreateBannerAd("r", Ovra::AdMobBannerAdSize::MediumRectangle);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Size(), (Ovra::FloatPair{300.0f, 0.0f}));  // a missing key reads as 0
    EXPECT_EQ(admob->CreateInterstitialAd("i"), nullptr);
    EXPECT_EQ(admob->CreateInterstitialAd("i"), nullptr);
    // The interstitial create appears twice: the refusal was not remembered, so the second request
    // went to the native side again.
    EXPECT_EQ(AdMessages(), (Strings{R"(call AdMobBridgeCreateBannerAd {"adId":"r","adSize":3})",
                                     "call AdMobBridgeGetBannerAdSize 3", "call AdMobBridgeCreateInterstitialAd i",
                                     "call AdMobBridgeCreateInterstitialAd i"}));
}

// A size reply that is not the size record gives no banner (logged), never an exception, on every
// network; nothing is cached, so the next request asks again.
TEST_F(NetworkTest, ABannerSizeReplyThatIsNotASizeRecordGivesNoBanner) {
    struct Case {
        const char* network;
        const char* createTag;
        const char* sizeTag;
        // Hides the different plugin and size types behind one signature, so the same loop can run
        // over the four networks.
        std::function<std::shared_ptr<Ovra::IBannerAd>()> create;
    };
    auto admob = Ovra::IAdMob::Create(bridge, logger, [] {});
    auto facebook = Ovra::IFacebookAds::Create(bridge, logger, [] {});
    auto ironSource = Ovra::IIronSource::Create(bridge, logger, [] {});
    auto hostAds = Ovra::IHostAds::Create(bridge, logger, [] {});
    const Case cases[] = {
        {"ad_mob", "AdMobBridgeCreateBannerAd", "AdMobBridgeGetBannerAdSize",
         [&] { return admob->CreateBannerAd("b", Ovra::AdMobBannerAdSize::Normal); }},
        {"facebook_ads", "FacebookAdsBridgeCreateBannerAd", "FacebookAdsBridgeGetBannerAdSize",
         [&] { return facebook->CreateBannerAd("b", Ovra::FacebookBannerAdSize::BannerHeight50); }},
        {"iron_source", "IronSourceBridgeCreateBannerAd", "IronSourceBridgeGetBannerAdSize",
         [&] { return ironSource->CreateBannerAd("b", Ovra::IronSourceBannerAdSize::Banner); }},
        {"host_ads", "HostAdsBridgeCreateBannerAd", "HostAdsBridgeGetBannerAdSize",
         [&] { return hostAds->CreateBannerAd("b", Ovra::HostBannerAdSize::Normal); }},
    };
    for (const Case& c : cases) {
        // The first two do not parse and the third is valid JSON but no object. The others are
        // objects with a wrong value: a string, a fraction, and 4294967296, which is 2 to the
        // power of 32 and so one more than 32 bits can hold.
        for (const char* reply : {"", "not json", "[320, 50]", R"({"width":"320"})", R"({"width":1.5})",
                                  R"({"height":4294967296})"}) {
            SCOPED_TRACE(std::string(c.network) + " " + reply);
            host->SetReply(c.createTag, "true");
            host->SetReply(c.sizeTag, reply);
            // A new capture for each reply keeps the log line of an earlier one from satisfying
            // the check.
            Engine::LogCapture capture;
            // Declared outside the macro because the assignment happens inside it and the value is
            // checked afterwards.
            std::shared_ptr<Ovra::IBannerAd> banner;
            EXPECT_NO_THROW(banner = c.create());
            EXPECT_EQ(banner, nullptr);
            EXPECT_TRUE(capture.Contains("not a size record"));
        }
        // The id is the same one that has just failed six times. A banner now proves that none of
        // the failures was cached.
        host->SetReply(c.sizeTag, R"({"width":320,"height":50})");
        EXPECT_TRUE(c.create()) << c.network;
    }
}

TEST_F(NetworkTest, FacebookServesItsFourFormatsAndSimulatesTheOthers) {
    // The inline answer lets Initialize complete before it returns, so no clock step is needed.
    for (const char* tag : {"FacebookAdsBridgeInitialize"}) host->SetAsyncReply(tag, "true", ReplyThread::Inline);
    host->SetReply("FacebookAdsBridgeCreateBannerAd", "true");
    host->SetReply("FacebookAdsBridgeGetBannerAdSize", R"({"width":320,"height":50})");
    host->SetReply("FacebookAdsBridgeCreateRewardedAd", "true");
    FacebookAdsConfig config{Engine::Json::object()};
    ASSERT_TRUE(config.Initialize().IsCompleted());
    // Starts the message list afresh, so that the initialize request does not show up in the
    // comparisons below.
    Mark();
    // Formats the network does not serve become simulated ads, and the bridge hears nothing of
    // them.
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(config.CreateAd(AdFormat::AppOpen, "x")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(config.CreateAd(AdFormat::RewardedInterstitial, "x")));
    EXPECT_TRUE(AdMessages().empty());
    EXPECT_TRUE(config.CreateAd(AdFormat::Banner, "b"));
    // A rectangle is an ordinary banner here, asked with size 3 instead of 0.
    EXPECT_TRUE(config.CreateAd(AdFormat::Rectangle, "r"));
    auto rewarded = std::dynamic_pointer_cast<Ovra::IFullScreenAd>(config.CreateAd(AdFormat::Rewarded, "w"));
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(AdMessages(), (Strings{R"(call FacebookAdsBridgeCreateBannerAd {"adId":"b","adSize":0})",
                                     "call FacebookAdsBridgeGetBannerAdSize 0",
                                     R"(call FacebookAdsBridgeCreateBannerAd {"adId":"r","adSize":3})",
                                     "call FacebookAdsBridgeGetBannerAdSize 3",
                                     "call FacebookAdsBridgeCreateRewardedAd w"}));
    // A format outside the enum is a programming error and throws, unlike an unserved format,
    // which is simulated.
    EXPECT_THROW(config.CreateAd(static_cast<AdFormat>(42), "x"), std::invalid_argument);

    // The load callback stays set and answers both loads below, while each show callback is queued
    // for one show, so the two shows can close differently.
    host->SetCallbacks("FacebookRewardedAd_load_w", {{"FacebookRewardedAd_onLoaded_w", "", ReplyThread::Inline}});
    host->QueueCallbacks("FacebookRewardedAd_show_w", {{"FacebookRewardedAd_onClosed_w", "false", ReplyThread::Inline}});
    ASSERT_TRUE(rewarded->Load().Result());
    // For a rewarded ad the close payload is the reward flag: "false" cancels the show, "true"
    // completes it.
    EXPECT_EQ(rewarded->Show().Result(), AdResult::Canceled);
    host->QueueCallbacks("FacebookRewardedAd_show_w", {{"FacebookRewardedAd_onClosed_w", "true", ReplyThread::Inline}});
    // The first show used up the ad, so it has to be loaded again before the second.
    ASSERT_TRUE(rewarded->Load().Result());
    EXPECT_EQ(rewarded->Show().Result(), AdResult::Completed);
}

// ---- IronSource: one banner, one interstitial, one rewarded ad per process ----

class IronSourceTest : public NetworkTest {
protected:
    // Members are initialized before the constructor body runs, so this comes after the plugin is
    // created and leaves its creation messages out of AdMessages.
    IronSourceTest() { Mark(); }
    std::shared_ptr<Ovra::IIronSource> plugin = Ovra::IIronSource::Create(bridge, logger, [] {});
};

TEST_F(IronSourceTest, KeepsOneAdOfEachKindWhateverIdsAreAsked) {
    host->SetReply("IronSourceBridgeCreateBannerAd", "true");
    host->SetReply("IronSourceBridgeGetBannerAdSize", R"({"width":320,"height":50})");
    auto banner = plugin->CreateBannerAd("A", Ovra::IronSourceBannerAdSize::Banner);
    // Neither the new id nor the new size matters: the existing banner is returned and no message
    // is sent.
    EXPECT_EQ(plugin->CreateBannerAd("B", Ovra::IronSourceBannerAdSize::Rectangle), banner);
    auto interstitial = plugin->CreateInterstitialAd("A");
    EXPECT_EQ(plugin->CreateInterstitialAd("B"), interstitial);
    // Compares two requests with different ids, which must give the same object.
    EXPECT_EQ(plugin->CreateRewardedAd("R"), plugin->CreateRewardedAd("S"));
    host->SetCallbacks("IronSourceBridgeLoadInterstitialAd",
                       {{"IronSourceBridgeOnInterstitialAdLoaded", "", ReplyThread::Inline}});
    ASSERT_TRUE(interstitial->Load().Result());
    interstitial->Show();
    // Creating the interstitial and the rewarded ad sends nothing. The load carries no id, while
    // the show carries A, the id of the first request; B was never used.
    EXPECT_EQ(AdMessages(), (Strings{R"(call IronSourceBridgeCreateBannerAd {"adId":"A","adSize":0})",
                                     "call IronSourceBridgeGetBannerAdSize 0", "call IronSourceBridgeLoadInterstitialAd ",
                                     "callback IronSourceBridgeOnInterstitialAdLoaded ",
                                     "call IronSourceBridgeShowInterstitialAd A"}));
    // Closes the show started above, so that it is not left pending in the shared displayer when
    // the test ends.
    Send("IronSourceBridgeOnInterstitialAdClosed");
}

TEST_F(IronSourceTest, InterstitialLoadsAreJoinedAndSettledByTheFixedCallbacks) {
    auto interstitial = plugin->CreateInterstitialAd("A");
    // Each load result is written as network, result, code and message in one string, so a single
    // comparison at the end covers both the content and the order of the events.
    std::vector<std::string> events;
    interstitial->AddObserver({.OnLoaded = [&] { events.push_back("loaded"); },
                               .OnLoadResult = [&](const Ovra::AdLoadResult& r) {
                                   events.push_back(r.Network + " " + (r.Result ? "true" : "false") + " " +
                                                    std::to_string(r.ErrorCode) + " " + r.ErrorMessage);
                               }});
    // No load pending: a failure dispatches nothing, a loaded callback only OnLoaded.
    Send("IronSourceBridgeOnInterstitialAdFailedToLoad", R"({"code":1,"message":"x"})");
    EXPECT_TRUE(events.empty());

    auto first = interstitial->Load();
    EXPECT_FALSE(interstitial->Load().Result());  // the guard refuses a load while one runs
    EXPECT_EQ(host->Messages().Count(Engine::HostMessageKind::Call, "IronSourceBridgeLoadInterstitialAd"), 1u);
    // The native callback carries no ad id, so it settles whichever load is pending on the one
    // interstitial.
    Send("IronSourceBridgeOnInterstitialAdFailedToLoad", R"({"code":509,"message":"No fill"})");
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    auto second = interstitial->Load();
    Send("IronSourceBridgeOnInterstitialAdLoaded");
    EXPECT_TRUE(second.Result());
    auto show = interstitial->Show();
    // The close has no payload. An interstitial has no reward to report, so any close completes
    // it. The show must also be over before the third load, because the guard refuses loads while
    // an ad is displaying.
    Send("IronSourceBridgeOnInterstitialAdClosed");
    EXPECT_EQ(show.Result(), AdResult::Completed);
    // A failure payload that cannot be read still settles the load.
    auto third = interstitial->Load();
    // Without a fallback the load would stay pending and the guard would refuse later ones. The
    // unreadable payload therefore becomes code -1 with a fixed message.
    Send("IronSourceBridgeOnInterstitialAdFailedToLoad", "oops");
    ASSERT_TRUE(third.IsCompleted());
    EXPECT_FALSE(third.Result());
    // A success reports its load result before OnLoaded. The entry for it ends in a space because
    // its error message is empty. The failure sent before any load was pending is missing from the
    // list.
    EXPECT_EQ(events, (Strings{"iron_source false 509 No fill", "iron_source true 0 ", "loaded",
                               "iron_source false -1 malformed payload"}));
}

TEST_F(IronSourceTest, RewardedLoadOnlyAsksAndClosesFollowTheRewardFlag) {
    auto rewarded = plugin->CreateRewardedAd("R");
    host->SetReply("IronSourceBridgeHasRewardedAd", "false");
    // A rewarded load sends no load request. It asks whether an ad is ready and takes the answer
    // as its result, so it is complete when it returns.
    auto load = rewarded->Load();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(AdMessages(), (Strings{"call IronSourceBridgeHasRewardedAd "}));

    host->SetReply("IronSourceBridgeHasRewardedAd", "true");
    struct Case {
        const char* tag;
        const char* payload;
        AdResult result;
    };
    // A close follows its payload: "true" completes, "false" cancels. A failure gives Failed even
    // when its message is null or its fields are missing.
    for (const Case& c : {Case{"IronSourceBridgeOnRewardedAdClosed", "true", AdResult::Completed},
                          Case{"IronSourceBridgeOnRewardedAdClosed", "false", AdResult::Canceled},
                          Case{"IronSourceBridgeOnRewardedAdFailedToShow", R"({"code":1,"message":null})",
                               AdResult::Failed},
                          Case{"IronSourceBridgeOnRewardedAdFailedToShow", "{}", AdResult::Failed}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.payload);
        // Each round needs its own load, since the show of the round before used up the ad.
        ASSERT_TRUE(rewarded->Load().Result());
        auto show = rewarded->Show();
        // The show message alone settles nothing; the result waits for the callback.
        EXPECT_FALSE(show.IsCompleted());
        Send(c.tag, c.payload);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), c.result);
    }
}

// Closes and failures of ads the plugin never made cannot be the pending show's: another network's show
// goes on, until its own ad closes.
TEST_F(IronSourceTest, ClosesWithoutTheirAdLeaveAnotherNetworksShowPending) {
    // The displayer now has a pending show while this plugin has made no ad at all.
    auto show = ForeignShow();
    Engine::LogCapture capture;
    Send("IronSourceBridgeOnInterstitialAdClosed");
    Send("IronSourceBridgeOnRewardedAdClosed", "true");
    Send("IronSourceBridgeOnInterstitialAdFailedToShow", R"({"code":1,"message":"x"})");
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 2u);  // the two closes
    // The foreign show can still be settled under its own identity and takes the result given
    // here, so the earlier callbacks changed nothing.
    EndForeignShow(AdResult::Canceled);
    EXPECT_EQ(show.Result(), AdResult::Canceled);
}

TEST_F(NetworkTest, IronSourceConfigReadsTheAppKeyAndSimulatesTheFormatsItDoesNotServe) {
    host->SetAsyncReply("IronSourceBridgeInitialize", "false", ReplyThread::Inline);
    // The app_id of the config is what has to arrive in the initialize request as the key.
    IronSourceConfig config{Engine::Json::parse(R"({"network": "iron_source", "app_id": "key-1"})")};
    auto start = config.Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_NO_THROW(start.Result());  // the answer "false" is ignored
    EXPECT_EQ(host->PendingRequests().size(), 0u);
    const auto all = host->Messages().All();
    bool sawKey = false;
    // Looks for the key only in the initialize message, so that the same text elsewhere would not
    // count.
    for (const auto& m : all) sawKey = sawKey || (m.tag == "IronSourceBridgeInitialize" && m.message.find("key-1") != std::string::npos);
    EXPECT_TRUE(sawKey);
    Mark();
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(config.CreateAd(AdFormat::AppOpen, "x")));
    // The simulated ad is made without any bridge message.
    EXPECT_TRUE(AdMessages().empty());
}

// ---- HostAds: full-screen ads by id, settled through three callbacks ----

class HostAdsTest : public NetworkTest {
protected:
    HostAdsTest() { Mark(); }
    // Create returns the interface; the cast gives the tests access to Displaying and
    // DisplayingId.
    std::shared_ptr<Ovra::HostAds> plugin =
        std::static_pointer_cast<Ovra::HostAds>(Ovra::IHostAds::Create(bridge, logger, [] {}));
};

TEST_F(HostAdsTest, OneIdServesBothKindsAndLoadsOnlyStartANativeLoad) {
    auto interstitial = plugin->CreateInterstitialAd("unit");
    // Both kinds share one entry per id, and the first request decides that this ad behaves as an
    // interstitial.
    EXPECT_EQ(plugin->CreateRewardedAd("unit"), interstitial);
    EXPECT_TRUE(AdMessages().empty());  // no create message
    int loaded = 0;
    interstitial->AddObserver({.OnLoaded = [&] { ++loaded; }});
    // Load first asks whether an ad is ready. The answer "false" makes it fail at once, but it
    // also starts a native load, so a later try can succeed.
    host->SetReply("HostAdsBridgeHasRewardedAd", "false");
    auto load = interstitial->Load();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    // The native request is still open although the load has already completed: the result does
    // not wait for it.
    ASSERT_EQ(host->PendingRequests().size(), 1u);
    EXPECT_EQ(host->PendingRequests()[0].tag, "HostAdsBridgeLoadRewardedAd");
    EXPECT_EQ(host->PendingRequests()[0].message, "unit");
    Send("HostAdsBridgeOnLoaded", "unit");
    // The callback names its ad. The id "other" belongs to no ad here, so the observer hears only
    // the first of the two.
    Send("HostAdsBridgeOnLoaded", "other");
    EXPECT_EQ(loaded, 1);

    // The interstitial completes on any close.
    host->SetReply("HostAdsBridgeHasRewardedAd", "true");
    ASSERT_TRUE(interstitial->Load().Result());
    // Asked as rewarded, the id still gives the interstitial, which is why the close below
    // completes although it says that no reward was earned.
    auto show = plugin->CreateRewardedAd("unit")->Show();
    EXPECT_TRUE(plugin->Displaying());
    Send("HostAdsBridgeOnClosed", R"({"ad_id":"unit","rewarded":false})");
    EXPECT_EQ(show.Result(), AdResult::Completed);
    EXPECT_FALSE(plugin->Displaying());
}

TEST_F(HostAdsTest, CallbacksSettleThePendingShowByTheirKind) {
    host->SetReply("HostAdsBridgeHasRewardedAd", "true");
    auto rewarded = plugin->CreateRewardedAd("r");
    // A second ad is known to the plugin, so a payload without a readable id has to be matched to
    // the ad on display rather than to the only one there is.
    plugin->CreateInterstitialAd("i");
    struct Case {
        const char* name;
        const char* tag;
        std::string payload;
        AdResult result;
    };
    // The first three rows are readable and follow the reward flag or the failure. In the last row
    // the payload is valid JSON, but its ad_id is a number, which counts as unreadable too.
    const Case cases[] = {
        {"rewarded closed without reward", "HostAdsBridgeOnClosed", R"({"ad_id":"r","rewarded":false})", AdResult::Canceled},
        {"rewarded closed with reward", "HostAdsBridgeOnClosed", R"({"ad_id":"r","rewarded":true})", AdResult::Completed},
        {"failed to show", "HostAdsBridgeOnFailedToShow", R"({"ad_id":"r","message":"busy"})", AdResult::Failed},
        // A payload that cannot be read ends its own show, without a reward, rather than leave it.
        {"malformed close", "HostAdsBridgeOnClosed", "not json", AdResult::Failed},
        {"malformed failure", "HostAdsBridgeOnFailedToShow", R"({"ad_id":3})", AdResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rewarded->Load().Result());
        auto show = rewarded->Show();
        // The plugin must count as displaying before the callback arrives, because callbacks are
        // matched against the ad on display.
        ASSERT_TRUE(plugin->Displaying());
        Send(c.tag, c.payload);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), c.result);
        // Settling clears the display state in each case, which the next round's show relies on.
        EXPECT_FALSE(plugin->Displaying());
    }
}

// Only the shown ad's own callback settles its show: one for another id (an ad it does not know, or
// one of its ads that is not showing) is logged and dropped, and the show goes on until its own close.
TEST_F(HostAdsTest, ACallbackForAnotherIdThanTheShownOneIsDropped) {
    host->SetReply("HostAdsBridgeHasRewardedAd", "true");
    auto rewarded = plugin->CreateRewardedAd("r");
    plugin->CreateInterstitialAd("i");
    // Two ids, each with a close and a failure: "nobody" was never created, and "i" is a real ad
    // that is not showing. The closes claim a reward, so one wrongly accepted would complete the
    // show.
    const char* strays[][2] = {
        {"HostAdsBridgeOnClosed", R"({"ad_id":"nobody","rewarded":true})"},
        {"HostAdsBridgeOnFailedToShow", R"({"ad_id":"nobody","message":"x"})"},
        {"HostAdsBridgeOnClosed", R"({"ad_id":"i","rewarded":true})"},
        {"HostAdsBridgeOnFailedToShow", R"({"ad_id":"i","message":"x"})"},
    };
    ASSERT_TRUE(rewarded->Load().Result());
    auto show = rewarded->Show();
    for (const auto& stray : strays) {
        SCOPED_TRACE(stray[1]);
        Send(stray[0], stray[1]);
        EXPECT_FALSE(show.IsCompleted());
        EXPECT_TRUE(plugin->Displaying());
        // The id is checked after each stray, since dropping a callback must not clear the record
        // of which ad is showing.
        EXPECT_EQ(plugin->DisplayingId(), "r");
    }
    // The show's own close still works afterwards and cancels it, as no reward was earned; the
    // rewards claimed by the strays left no trace.
    Send("HostAdsBridgeOnClosed", R"({"ad_id":"r","rewarded":false})");
    EXPECT_EQ(show.Result(), AdResult::Canceled);
    EXPECT_FALSE(plugin->Displaying());
}

// While none of its shows runs, its callbacks cannot be the pending show's (another network's): that
// show goes on, whatever the callback says.
TEST_F(HostAdsTest, WhileNoneOfItsShowsRunsItsCallbacksLeaveTheSharedDisplayerAlone) {
    // The foreign show occupies the shared displayer while this plugin displays nothing, so its
    // callbacks have no show to settle.
    auto show = ForeignShow();
    Send("HostAdsBridgeOnClosed", R"({"ad_id":"elsewhere","rewarded":true})");
    Send("HostAdsBridgeOnClosed", R"({"ad_id":"elsewhere","rewarded":false})");
    Send("HostAdsBridgeOnFailedToShow", R"({"ad_id":"elsewhere","message":null})");
    EXPECT_FALSE(show.IsCompleted());
    // Ends the show as its own ad would. The Completed result comes from here and not from the
    // first callback, which also claimed a reward.
    EndForeignShow(AdResult::Completed);
    EXPECT_EQ(show.Result(), AdResult::Completed);
}

// A show message that fails never went out: the plugin is not left displaying, so a later callback of
// another id cannot take another network's show for its own.
TEST_F(HostAdsTest, AShowMessageThatFailsLeavesThePluginNotDisplaying) {
    host->SetReply("HostAdsBridgeHasRewardedAd", "true");
    auto rewarded = plugin->CreateRewardedAd("r");
    ASSERT_TRUE(rewarded->Load().Result());
    // Makes the bridge call itself fail, so the error leaves through the show's task instead of a
    // callback.
    host->SetCallFailure("HostAdsBridgeShowRewardedAd", "native show crashed");
    auto failed = rewarded->Show();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(plugin->Displaying());
    // Both parts of the display state are cleared: the flag and the id.
    EXPECT_TRUE(plugin->DisplayingId().empty());
    host->ClearCallFailure("HostAdsBridgeShowRewardedAd");

    // Starting a foreign show right after the failure also relies on the shared displayer no
    // longer being held by the failed one.
    auto show = ForeignShow();
    Send("HostAdsBridgeOnClosed", R"({"ad_id":"other","rewarded":false})");
    EXPECT_FALSE(show.IsCompleted());
    EndForeignShow(AdResult::Completed);
}

TEST_F(NetworkTest, HostAdsConfigSimulatesRectanglesAndTheOtherFullScreenKinds) {
    // With a time_out of 0, Initialize does not wait for the native answer.
    HostAdsConfig config{Engine::Json::parse(R"({"network": "host_ads", "app_id": "game-1", "time_out": 0})")};
    auto start = config.Initialize();
    // The clock has to move once for the time-out to fire. The request is then still unanswered,
    // which is why it can be read from the pending ones below.
    Advance(1);
    ASSERT_TRUE(start.IsCompleted());
    ASSERT_EQ(host->PendingRequests().size(), 1u);
    // The config says nothing about a test mode, so the request carries false.
    EXPECT_EQ(host->PendingRequests()[0].message, R"({"gameId":"game-1","testModeEnabled":false})");
    Mark();
    // Unlike the Facebook config, this one has no native rectangle and gives a simulated banner.
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullBannerAd>(config.CreateAd(AdFormat::Rectangle, "x")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(config.CreateAd(AdFormat::AppOpen, "x")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(config.CreateAd(AdFormat::RewardedInterstitial, "x")));
    EXPECT_TRUE(AdMessages().empty());
}

// A plain test without a fixture: the editor plugins take no bridge and no logger, and their
// Initialize completes at once with true. The ads they make are the same null ads that the configs
// use for formats a network does not serve.
TEST(EditorPlugins, StartAtOnceAndMakeSimulatedAds) {
    Ovra::AdMobImplEditor admob;
    Ovra::FacebookAdsImplEditor facebook;
    Ovra::IronSourceImplEditor ironSource;
    Ovra::HostAdsImplEditor hostAds;
    EXPECT_TRUE(admob.Initialize().Result());
    EXPECT_TRUE(facebook.Initialize().Result());
    EXPECT_TRUE(ironSource.Initialize("key").Result());
    EXPECT_TRUE(hostAds.Initialize("game", false).Result());
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullBannerAd>(admob.CreateBannerAd("b", Ovra::AdMobBannerAdSize::Normal)));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(admob.CreateRewardedInterstitialAd("r")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(facebook.CreateRewardedAd("r")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullFullScreenAd>(ironSource.CreateInterstitialAd("i")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Ovra::NullBannerAd>(hostAds.CreateBannerAd("b", Ovra::HostBannerAdSize::Normal)));
}

}  // namespace
