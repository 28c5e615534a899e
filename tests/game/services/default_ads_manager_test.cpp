// The game's ads service over a scripted framework ads manager: the answers it gives the screens, the
// ad-free balance, the audio mute around full-screen ads, its load events and its start-up fallbacks.
#include "game/services/default_ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/log/log.h"
#include "framework/ads/config/ads_config.h"
#include "framework/ads/mediation_manager.h"
#include "framework/analytics/analytics_value.h"
#include "framework/audio/default_audio_manager.h"
#include "game/services/click_event.h"
#include "game/services/default_store_manager.h"
#include "game/services/null_ads_manager.h"
#include "tests/framework/ads/ad_test_support.h"
#include "tests/framework/native/native_test_fixture.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel {
namespace {

using Ovra::AdResult;
using Testing::FakeDataManager;
using Testing::FakeRemoteConfigManager;
using OvraTest::RecordingAnalytics;
using Strings = std::vector<std::string>;

// Hands out the same scripted ads on every call, so a test can script an ad before or after the
// service is built. A fixture has one instance, so counts and journal entries add up over all the
// services a test makes.
class FakeAdsManager : public Ovra::IAdsManager {
public:
    std::shared_ptr<Ovra::IBannerAd> BannerAd() const override { return banner; }
    std::shared_ptr<Ovra::IFullScreenAd> InterstitialAd() const override { return interstitial; }
    std::shared_ptr<Ovra::IFullScreenAd> RewardedAd() const override { return rewarded; }
    // The task is already complete, so nothing here delays the service's start-up. The counter
    // shows whether a second Initialize reached the framework again.
    Engine::Task<bool> Initialize() override {
        ++initializations;
        return Engine::FromResult(true);
    }
    // Does nothing, so the ads can still raise events after the service is destroyed. Silence
    // after that point therefore comes from the service and not from this fake.
    void Destroy() override {}

    // Must stay declared above the banner: members are initialized in declaration order and the
    // banner's initializer takes this pointer.
    std::shared_ptr<Strings> journal = std::make_shared<Strings>();
    std::shared_ptr<OvraTest::FakeBannerAd> banner = std::make_shared<OvraTest::FakeBannerAd>("banner", journal);
    std::shared_ptr<OvraTest::FakeFullScreenAd> interstitial = std::make_shared<OvraTest::FakeFullScreenAd>();
    std::shared_ptr<OvraTest::FakeFullScreenAd> rewarded = std::make_shared<OvraTest::FakeFullScreenAd>();
    int initializations = 0;
};

// Names one network and no ads, which is enough to get through the parse; the ads themselves come
// from the fake manager.
constexpr const char* kRemoteConfig = R"({"networks": [{"network": "ad_mob"}]})";

class AdsServiceTest : public OvraTest::NativeTest {
protected:
    // The members declared further down are already built when this body runs. The platform and
    // the remote text have to be in place before a test starts a service.
    AdsServiceTest() {
        Ovra::Platform::SetImpl(platform);
        remote->values["ads_config"] = std::string(kRemoteConfig);
        EXPECT_TRUE(audio->Initialize().Result());
    }

    // The service over the fake framework manager; the factory reads each text as the real one does
    // and records it.
    std::shared_ptr<DefaultAdsManager> Make() {
        // The factory captures the fixture by raw pointer, so a service must not start up after
        // its fixture is gone.
        return std::make_shared<DefaultAdsManager>(
            analytics, audio, remote, store,
            [this](const std::string& text, std::shared_ptr<Ovra::IAnalyticsManager>) -> std::shared_ptr<Ovra::IAdsManager> {
                // Recorded before the parse, which can throw, so the list also holds the texts
                // that were rejected.
                texts.push_back(text);
                // Called only for its exception; the parsed result is dropped because the fake
                // manager needs no configuration.
                Ovra::Internal::AdsConfig::Parse(text);
                // Comes after the parse, so even a well-formed text, such as the packaged one, can
                // be made to fail.
                if (refuseAll) throw std::runtime_error("no framework manager");
                return framework;
            });
    }
    // Expects the start-up to finish within the call, so it cannot be used while the remote
    // configuration's gate is closed. The result is expected to be true even when no framework
    // manager could be built.
    std::shared_ptr<DefaultAdsManager> Started() {
        auto service = Make();
        auto start = service->Initialize();
        EXPECT_TRUE(start.IsCompleted());
        EXPECT_TRUE(start.Result());
        return service;
    }
    Strings AdEvents() const {
        Strings out;
        for (const auto& e : analytics->events) {
            // With a start position of 0, rfind can match only at the beginning, which makes this
            // a prefix test. Other analytics entries are left out and the order is kept.
            if (e.rfind("track_", 0) == 0) out.push_back(e);
        }
        return out;
    }
    std::size_t AudioWrites() const { return data->WritesTo(std::string(Ovra::AudioData::Key)); }

    std::shared_ptr<OvraTest::FakePlatform> platform = std::make_shared<OvraTest::FakePlatform>();
    std::shared_ptr<FakeDataManager> data = std::make_shared<FakeDataManager>();
    // Shares the data manager with the audio manager below, so both must stay declared after it.
    std::shared_ptr<DefaultStoreManager> store = std::make_shared<DefaultStoreManager>(data);
    std::shared_ptr<FakeRemoteConfigManager> remote = std::make_shared<FakeRemoteConfigManager>();
    std::shared_ptr<Engine::RecordingAudioBackend> backend = std::make_shared<Engine::RecordingAudioBackend>();
    std::shared_ptr<Ovra::DefaultAudioManager> audio =
        std::make_shared<Ovra::DefaultAudioManager>(data, Ovra::AudioTable{}, backend);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeAdsManager> framework = std::make_shared<FakeAdsManager>();
    Strings texts;
    // Read when the factory runs, so it has to be set before Initialize.
    bool refuseAll = false;
};

TEST_F(AdsServiceTest, EveryFrameworkResultHasItsAnswer) {
    struct Case {
        AdResult result;
        AdAnswer answer;
    };
    // Only Completed is a success, and it carries no message. The last four results share one
    // message, so a capped ad and an uninitialized one look the same to a screen.
    const Case cases[] = {
        {AdResult::Completed, {true, ""}},
        {AdResult::Canceled, {false, "Canceled"}},
        {AdResult::NoInternet, {false, "No internet"}},
        {AdResult::NotLoaded, {false, "No ad"}},
        {AdResult::Failed, {false, "Failed to watch ad"}},
        {AdResult::NotInitialized, {false, "Failed to watch ad"}},
        {AdResult::NotConfigured, {false, "Failed to watch ad"}},
        {AdResult::Capped, {false, "Failed to watch ad"}},
    };
    // One service answers all the cases, so each finished show must also leave it ready for the
    // next request.
    auto service = Started();
    for (const Case& c : cases) {
        SCOPED_TRACE(Ovra::ToAnalyticsText(c.result));
        // With autoShow set the fake ends the show by itself, so the answer can be read at once
        // without FinishShow.
        framework->interstitial->autoShow = c.result;
        framework->rewarded->autoShow = c.result;
        EXPECT_EQ(service->ShowInterstitialAd().Result(), c.answer);
        EXPECT_EQ(service->ShowRewardedAd().Result(), c.answer);
    }
}

TEST_F(AdsServiceTest, TheAdFreeBalanceRefusesInterstitialsAndKeepsTheBannerHidden) {
    auto service = Started();
    int visibilityEvents = 0;
    service->AddObserver({.BannerVisibilityChanged = [&](bool) { ++visibilityEvents; }});
    service->SetBannerAdVisible(true);
    EXPECT_TRUE(service->IsBannerAdVisible());
    EXPECT_EQ(visibilityEvents, 1);

    // Buying the ad-free right hides the banner at once, without an event.
    store->AddBalance("remove_ads", 1);
    // Looks at the framework's banner itself, since the event count alone would not show that it
    // was hidden.
    EXPECT_FALSE(framework->banner->visible);
    EXPECT_EQ(visibilityEvents, 1);
    // Asking again while the balance is held neither shows the banner nor raises an event: the
    // count stays at 1 from the first request.
    service->SetBannerAdVisible(true);
    EXPECT_FALSE(framework->banner->visible);
    EXPECT_EQ(visibilityEvents, 1);

    // The ad would complete if it were asked. The refusal together with zero shows proves that the
    // balance is checked before the framework's ad is reached.
    framework->interstitial->autoShow = AdResult::Completed;
    EXPECT_EQ(service->ShowInterstitialAd().Result(), (AdAnswer{false, "No ads"}));
    EXPECT_EQ(framework->interstitial->shows, 0);
    EXPECT_FALSE(backend->IsMusicMuted());  // the audio is not touched

    // The balance does not cover rewarded ads: this request still reaches the framework and gets
    // its normal answer.
    framework->rewarded->autoShow = AdResult::Completed;
    EXPECT_EQ(service->ShowRewardedAd().Result(), (AdAnswer{true, ""}));
    EXPECT_EQ(framework->rewarded->shows, 1);
}

TEST_F(AdsServiceTest, RequestsBeforeTheStartUpAreNoOps) {
    // Has to be set before Initialize; with no gate the start-up would finish within the call and
    // there would be no early phase to test.
    remote->gate.emplace();  // remote configuration is not ready yet
    auto service = Make();
    auto start = service->Initialize();
    EXPECT_FALSE(start.IsCompleted());
    service->SetBannerAdVisible(true);
    EXPECT_FALSE(service->IsBannerAdVisible());
    EXPECT_FALSE(service->IsBannerAdLoaded());
    EXPECT_EQ(service->BannerAdSize(), (std::pair<float, float>{0.0f, 0.0f}));
    // An early request gets a completed answer, the same one as for an ad that is not loaded, so a
    // caller needs no special case and does not wait for the start-up.
    EXPECT_EQ(service->ShowInterstitialAd().Result(), (AdAnswer{false, "No ad"}));
    EXPECT_EQ(service->ShowRewardedAd().Result(), (AdAnswer{false, "No ad"}));
    EXPECT_FALSE(backend->IsMusicMuted());

    // Opening the gate runs the rest of the start-up inside this call, which is why completion can
    // be asserted on the next line.
    remote->gate->SetResult(true);
    ASSERT_TRUE(start.IsCompleted());
    // A repeated Initialize reports success without starting the framework a second time.
    EXPECT_TRUE(service->Initialize().Result());
    EXPECT_EQ(framework->initializations, 1);
    // The banner is placed at the bottom centre of the 1080-pixel view.
    EXPECT_EQ(*framework->journal, (Strings{"banner anchor 0.5 0", "banner position 540 0"}));
}

// The mute holds while any full-screen ad shows and ends on every path; the player's switches and
// the stored audio record are never touched.
TEST_F(AdsServiceTest, TheAudioIsMutedWhileAFullScreenAdShowsAndRestoredOnEveryPath) {
    // The two switches differ on purpose: after a show the music must be heard again while the
    // sound stays muted. With both on, an unmute that ignored the player's choice would go
    // unnoticed.
    audio->SetMusicEnabled(true);
    audio->SetSoundEnabled(false);
    // Counted after the switches are set, so the comparison at the end covers only what the
    // service and the shows did.
    const std::size_t writes = AudioWrites();
    auto service = Started();
    // The show can end with a result, fail later through its task, or throw before it returns a
    // task. Each way leaves the service by a different path, and the mute must end on all of them.
    enum class End { Completed, Canceled, Faulted, ThrowsAtOnce };
    for (const End end : {End::Completed, End::Canceled, End::Faulted, End::ThrowsAtOnce}) {
        SCOPED_TRACE(static_cast<int>(end));
        framework->rewarded->throwOnShow = end == End::ThrowsAtOnce;
        // This call must not throw even when the fake's show does; the error is kept in the
        // request and comes out of Result.
        auto request = service->ShowRewardedAd();
        // When the show throws at once the request is already over here, so there is no open show
        // during which the mute could be observed.
        if (end != End::ThrowsAtOnce) {
            EXPECT_TRUE(backend->IsMusicMuted());
            EXPECT_TRUE(backend->IsSoundMuted());
            // The backend is silent while the manager still reports the player's settings, so the
            // mute lies over the switches and does not change them.
            EXPECT_TRUE(audio->IsMusicEnabled());
            EXPECT_FALSE(audio->IsSoundEnabled());
            if (end == End::Completed) framework->rewarded->FinishShow(AdResult::Completed);
            if (end == End::Canceled) framework->rewarded->FinishShow(AdResult::Canceled);
            if (end == End::Faulted) framework->rewarded->FailShow();
        }
        ASSERT_TRUE(request.IsCompleted());
        if (end == End::Faulted || end == End::ThrowsAtOnce) {
            // An exception is not turned into an AdAnswer: the request itself faults, and the
            // caller has to handle that.
            EXPECT_ANY_THROW(request.Result());
        }
        EXPECT_FALSE(backend->IsMusicMuted());
        EXPECT_TRUE(backend->IsSoundMuted());  // the player's own choice
        EXPECT_TRUE(audio->IsMusicEnabled());
        EXPECT_FALSE(audio->IsSoundEnabled());
    }
    // The last pass left this set, and the overlapping requests below need a rewarded show that
    // stays open.
    framework->rewarded->throwOnShow = false;

    // Two overlapping requests: the mute ends with the last one.
    auto first = service->ShowInterstitialAd();
    auto second = service->ShowRewardedAd();
    // The interstitial ends while the rewarded ad is still up. A single on/off flag would bring
    // the music back here, in the middle of the second ad.
    framework->interstitial->FinishShow(AdResult::Completed);
    EXPECT_TRUE(backend->IsMusicMuted());
    framework->rewarded->FinishShow(AdResult::Completed);
    EXPECT_FALSE(backend->IsMusicMuted());
    EXPECT_TRUE(backend->IsSoundMuted());
    EXPECT_EQ(AudioWrites(), writes);
}

TEST_F(AdsServiceTest, EachLoadResultLogsOneEventAndTheBannerLoadIsPassedOn) {
    auto service = Started();
    int bannerLoads = 0;
    service->AddObserver({.BannerAdLoaded = [&] { ++bannerLoads; }});
    // A success is logged with the same fields as a failure, so its event ends with an empty
    // error_message.
    framework->interstitial->RaiseLoadResult({.Network = "ad_mob", .Result = true, .ErrorCode = 0, .ErrorMessage = ""});
    framework->interstitial->RaiseLoadResult(
        {.Network = "iron_source", .Result = false, .ErrorCode = 509, .ErrorMessage = "No fill"});
    framework->rewarded->RaiseLoadResult({.Network = "ad_mob", .Result = false, .ErrorCode = 3, .ErrorMessage = "x"});
    framework->banner->RaiseLoaded();
    // Each network's attempt gives its own event, so one format can log a failure after a success.
    // The banner's load adds no event to this list; it reaches only the observer.
    EXPECT_EQ(AdEvents(),
              (Strings{"track_load_interstitial network=ad_mob result=true error_code=0 error_message=",
                       "track_load_interstitial network=iron_source result=false error_code=509 error_message=No fill",
                       "track_load_rewarded network=ad_mob result=false error_code=3 error_message=x"}));
    EXPECT_EQ(bannerLoads, 1);

    // Destroy ends the subscriptions.
    service->Destroy();
    // Both events are raised once more on ads that still work; the counts staying at 3 and 1 show
    // that the service no longer listens.
    framework->interstitial->RaiseLoadResult({.Network = "ad_mob", .Result = true, .ErrorCode = 0, .ErrorMessage = ""});
    framework->banner->RaiseLoaded();
    EXPECT_EQ(AdEvents().size(), 3u);
    EXPECT_EQ(bannerLoads, 1);
}

TEST_F(AdsServiceTest, AnUnusableRemoteTextFallsBackToThePackagedOneAndThenToNoAds) {
    const auto packaged = Engine::Resources::LoadText("Configs/ads_config_android");
    // Has to stop the test on failure, because the table below dereferences the text.
    ASSERT_TRUE(packaged);
    struct Case {
        const char* name;
        std::optional<std::string> remoteText;  // nullopt: no remote value
        bool refuseAll;
        // The texts the factory must receive, in order; a second entry means the first was
        // rejected.
        Strings texts;
        bool ads;
    };
    // For example, "[]" is valid JSON but not an object: the factory records it, the parse throws,
    // and the packaged text is tried next. Without a remote value the packaged text is the first
    // and only one. In the last case refuseAll makes the packaged text fail too, which leaves no
    // manager.
    const Case cases[] = {
        {"valid remote text", std::string(kRemoteConfig), false, {kRemoteConfig}, true},
        {"malformed remote text", std::string("{\"ads\": 5"), false, {"{\"ads\": 5", *packaged}, true},
        {"wrong remote type", std::string("[]"), false, {"[]", *packaged}, true},
        {"no remote value", std::nullopt, false, {*packaged}, true},
        {"nothing usable", std::string("{"), true, {"{", *packaged}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the texts of the previous case have to be cleared first.
        texts.clear();
        refuseAll = c.refuseAll;
        if (c.remoteText) {
            remote->values["ads_config"] = *c.remoteText;
        } else {
            // Without this the previous case's remote text would still be served.
            remote->values.erase("ads_config");
        }
        // Created before the service so that it sees the errors of the start-up, and anew for each
        // case so that the counts do not carry over.
        Engine::LogCapture capture;
        auto service = Started();
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(service->FrameworkManager() != nullptr, c.ads);
        if (c.texts.size() > 1) {
            EXPECT_GE(capture.Count(Engine::LogLevel::Error), 1u);
        }
        // A service left without a framework manager answers as it does before its start-up:
        // requests are refused and the banner stays hidden.
        if (!c.ads) {
            EXPECT_EQ(service->ShowRewardedAd().Result(), (AdAnswer{false, "No ad"}));
            service->SetBannerAdVisible(true);
            EXPECT_FALSE(service->IsBannerAdVisible());
        }
    }
}

TEST_F(AdsServiceTest, WithoutARemoteConfigurationServiceThePackagedTextIsUsed) {
    const auto packaged = Engine::Resources::LoadText("Configs/ads_config_android");
    ASSERT_TRUE(packaged);
    auto service = std::make_shared<DefaultAdsManager>(
        analytics, audio, nullptr, store,
        [this](const std::string& text, std::shared_ptr<Ovra::IAnalyticsManager>) -> std::shared_ptr<Ovra::IAdsManager> {
            texts.push_back(text);
            return framework;
        });
    // In place before Initialize, where the missing configuration service is reported.
    Engine::LogCapture capture;
    auto start = service->Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.Result());
    EXPECT_EQ(texts, (Strings{*packaged}));
    EXPECT_EQ(service->FrameworkManager(), framework);
    // A missing service is reported as one warning, while the cases with a rejected text expect at
    // least one error.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(AdsServiceTest, TheRealFrameworkManagerIsBuiltFromThePackagedText) {
    remote->values["ads_config"] = std::string("not json");
    // No factory is passed, so the service builds the real framework manager. The remote text
    // cannot be parsed, which leaves the packaged one to build it from.
    auto service = std::make_shared<DefaultAdsManager>(analytics, audio, remote, store);
    auto start = service->Initialize();
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(start.Result());
    ASSERT_TRUE(service->FrameworkManager());
    EXPECT_FALSE(service->IsBannerAdLoaded());
}

// A value read when a format's chain is built names the text it came from, the entry and the field.
TEST_F(AdsServiceTest, AnErrorWhileTheChainsAreBuiltNamesTheTextTheEntryAndTheField) {
    // This is well-formed JSON in which "interval" holds a string where a number is needed. The
    // entry is the first in "ads", hence ads[0] in the message, followed by its format.
    remote->values["ads_config"] = std::string(
        R"({"networks": [{"network": null}], "ads": [{"format": "interstitial", "interval": "abc", "instance": {"network": null}}]})");
    Engine::LogCapture capture;
    auto service = std::make_shared<DefaultAdsManager>(analytics, audio, remote, store);
    auto start = service->Initialize();
    ASSERT_TRUE(start.IsCompleted());
    // The bad entry is reported in the log and does not make the start-up fail.
    EXPECT_TRUE(start.Result());
    EXPECT_TRUE(capture.Contains(
        R"(ads: remote config "ads_config": ads config: ads[0] ("interstitial"): "interval" is not a number: "abc")"));
}

// ---- over the real framework manager and the AdMob network on the scripted native host ----

constexpr const char* kAdMobConfig = R"({
  "networks": [{"network": "ad_mob"}],
  "ads": [
    {"format": "interstitial", "instance": {"network": "ad_mob", "id": "i1"}},
    {"format": "rewarded", "instance": {"network": "ad_mob", "id": "r1"}}
  ]
})";

// Replaces the fake manager with the real one and scripts the native side instead. The ids i1 and
// r1 in the configuration are part of the host's call and callback names, so they must be changed
// together.
class AdsServiceOverAdMobTest : public AdsServiceTest {
protected:
    AdsServiceOverAdMobTest() {
        // The base constructor has already installed the fake platform; it is removed so that the
        // replies scripted for the Platform calls below are used.
        Ovra::Platform::SetImpl(nullptr);
        Start();
        // The mediation manager's state outlives a test, so it is reset here and again in the
        // destructor.
        Ovra::Internal::MediationManager::ResetForTests();
        host->SetReply("Platform_getViewSize", R"({"width":1080,"height":1920})");
        host->SetAsyncReply("Platform_testConnection", "true", Engine::ReplyThread::Inline);
        // Answered on the main thread and not within the call, so a start-up here needs Advance
        // before it can complete.
        host->SetAsyncReply("AdMobBridgeInitialize", "true", Engine::ReplyThread::MainThread);
        host->SetReply("AdMobBridgeCreateInterstitialAd", "true");
        host->SetReply("AdMobBridgeCreateRewardedAd", "true");
        host->SetReply("AdMobInterstitialAd_isLoaded_i1", "true");
        host->SetReply("AdMobRewardedAd_isLoaded_r1", "true");
        // The load call is answered by this callback, whose name carries the ad's id.
        host->SetCallbacks("AdMobInterstitialAd_load_i1",
                           {{"AdMobInterstitialAd_onLoaded_i1", "", Engine::ReplyThread::MainThread}});
        host->SetCallbacks("AdMobRewardedAd_load_r1", {{"AdMobRewardedAd_onLoaded_r1", "", Engine::ReplyThread::MainThread}});
        // Overrides the text set by the base constructor, which lists no ads.
        remote->values["ads_config"] = std::string(kAdMobConfig);
    }
    ~AdsServiceOverAdMobTest() override { Ovra::Internal::MediationManager::ResetForTests(); }

    // The service as the start-up builds it, started, its ads loaded.
    std::shared_ptr<DefaultAdsManager> Loaded() {
        auto service = std::make_shared<DefaultAdsManager>(analytics, audio, remote, store);
        auto start = service->Initialize();
        // Gives the main-thread replies time to arrive: first the network's initialization, then
        // the loaded callbacks.
        Advance(100);
        EXPECT_TRUE(start.IsCompleted());
        EXPECT_TRUE(service->FrameworkManager()->RewardedAd()->IsLoaded());
        return service;
    }
};

// A close that is not the shown ad's (a late or duplicate interstitial close, as real ad SDKs send)
// grants no reward: the rewarded request goes on until its own ad closes.
TEST_F(AdsServiceOverAdMobTest, AnotherAdsCloseNeverCompletesARewardedShow) {
    auto service = Loaded();
    auto request = service->ShowRewardedAd();
    Advance(20);
    ASSERT_FALSE(request.IsCompleted());
    host->Send("AdMobInterstitialAd_onClosed_i1", "", Engine::ReplyThread::Inline);
    // Leaves time for a wrong completion to show; checking right after the close could pass too
    // early.
    Advance(20);
    EXPECT_FALSE(request.IsCompleted()) << "an interstitial's close answered the rewarded request";
    // The rewarded ad closes with "false", so the request ends as Canceled and grants nothing.
    host->Send("AdMobRewardedAd_onClosed_r1", "false", Engine::ReplyThread::Inline);
    Advance(20);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), (AdAnswer{false, "Canceled"}));
}

// A show that never closes holds the service's request, which holds the ads, which hold the shared
// displayer that holds the request: the framework's end lets it go, and everything with it.
TEST_F(AdsServiceOverAdMobTest, AShowThatNeverClosesIsLetGoAtTheFrameworksEnd) {
    // A weak pointer, so the test itself does not keep the manager alive.
    std::weak_ptr<Ovra::IAdsManager> framework;
    {
        // The scope drops the service and the request, so whatever still holds the manager
        // afterwards is the pending show.
        auto service = Loaded();
        framework = service->FrameworkManager();
        auto request = service->ShowRewardedAd();
        Advance(20);
        ASSERT_FALSE(request.IsCompleted());
    }
    EXPECT_FALSE(framework.expired());  // held by the pending show
    // No close ever comes from the host; this shutdown is what ends the show.
    Ovra::Internal::PluginManager::Shutdown();
    EXPECT_TRUE(framework.expired());
    EXPECT_FALSE(backend->IsMusicMuted());  // the request's clean-up ran
}

TEST(ClickEvent, CarriesTheButtonName) {
    ClickEvent event;
    event.Button = "play";
    EXPECT_EQ(event.EventName(), "track_click");
    const auto parameters = event.Parameters();
    // Asserted first because the next line dereferences the found value.
    ASSERT_TRUE(parameters.Find("button"));
    EXPECT_EQ(Ovra::AnalyticsValueToText(*parameters.Find("button")), "play");
}

class NullAdsManagerTest : public OvraTest::NativeTest {};

TEST_F(NullAdsManagerTest, AnswersAfterItsPausesWithoutAds) {
    int draw = 0;
    // The manager gets its draw from this function, so the test picks each outcome and nothing is
    // random.
    NullAdsManager manager([&] { return draw; });
    EXPECT_TRUE(manager.Initialize().Result());
    EXPECT_FALSE(manager.IsBannerAdLoaded());
    manager.SetBannerAdVisible(true);
    // The visible flag follows the request even though no banner was ever loaded.
    EXPECT_TRUE(manager.IsBannerAdVisible());
    auto interstitial = manager.ShowInterstitialAd();
    // 490 and then 10 pin the pause at 500: still open just before, answered on reaching it. The
    // rewarded pause below is pinned at 1000 in the same way.
    Advance(490);
    EXPECT_FALSE(interstitial.IsCompleted());
    Advance(10);
    EXPECT_EQ(interstitial.Result(), (AdAnswer{true, ""}));
    const AdAnswer answers[] = {{true, ""}, {false, "Canceled"}, {false, "No ad"}, {false, "No internet"}};
    // The loop counter is the variable the manager draws from, so each draw is matched with the
    // answer of the same index; 2, for example, gives "No ad". It changes only after the request
    // has been answered.
    for (draw = 0; draw < 4; ++draw) {
        auto rewarded = manager.ShowRewardedAd();
        Advance(990);
        EXPECT_FALSE(rewarded.IsCompleted());
        Advance(10);
        EXPECT_EQ(rewarded.Result(), answers[draw]);
    }
}

}  // namespace
}  // namespace Ruskel
