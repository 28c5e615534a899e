#pragma once
// The whole game on the screen harness, as a player meets it: a fresh data folder (XDG_DATA_HOME), the
// real composition root and start-up over a recording sound backend, a recording analytics service
// under the event mapping and a scripted ads service, and the game's scenes. Tests tap and read the
// screens through the harness and look at the services through the registry.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/tasks/completed_task.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/native/plugin_manager.h"
#include "framework/observer_manager.h"
#include "framework/sdk/firebase_manager.h"
#include "framework/service_locator.h"
#include "game/common/move_direction.h"
#include "game/services/ads_manager.h"
#include "game/ui/startup/game_scenes.h"
#include "game/ui/startup/splash_scene.h"
#include "tests/game/ui/profile_folder.h"
#include "tests/support/ui/screen_harness.h"

namespace Ruskel::Testing {

// Records screens and events (name and parameters) as the mapping hands them over.
class RecordingAnalytics final : public Ovra::IAnalyticsManager {
public:
    struct Event {
        std::string name;
        Ovra::AnalyticsParameters parameters;
    };
    void PushScreen(const std::string& name) override { screens.push_back(name); }
    void PopScreen() override {
        if (!screens.empty()) screens.pop_back();
    }
    void PopAllScreens() override { screens.clear(); }
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const Ovra::IAnalyticsEvent& event) override { events.push_back({event.EventName(), event.Parameters()}); }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    // The "button" values of the "track_click" events so far.
    std::vector<std::string> Clicks() const;
    bool Logged(const std::string& name) const;

    std::vector<std::string> screens;
    std::vector<Event> events;
};

// Answers rewarded and interstitial requests from a script (default: success), counting them.
class ScriptedAds final : public IAdsManager, public Ovra::ObserverManager<AdObserver> {
public:
    bool IsBannerAdLoaded() const override { return false; }
    bool IsBannerAdVisible() const override { return bannerVisible; }
    void SetBannerAdVisible(bool visible) override { bannerVisible = visible; }
    std::pair<float, float> BannerAdSize() const override { return {0, 0}; }
    Engine::Task<AdAnswer> ShowInterstitialAd() override {
        ++interstitials;
        return Engine::FromResult(AdAnswer{true, ""});
    }
    Engine::Task<AdAnswer> ShowRewardedAd() override {
        ++rewarded;
        if (rewardedAnswers.empty()) return Engine::FromResult(AdAnswer{true, ""});
        AdAnswer answer = rewardedAnswers.front();
        rewardedAnswers.pop_front();
        return Engine::FromResult(std::move(answer));
    }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    bool bannerVisible = false;
    int interstitials = 0;
    int rewarded = 0;
    std::deque<AdAnswer> rewardedAnswers;
};

class GameRig {
public:
    GameRig() : GameRig(Engine::Testing::ScreenHarnessOptions{.drawEveryFrame = false}) {}
    explicit GameRig(Engine::Testing::ScreenHarnessOptions options);
    ~GameRig();

    // The start-up's options over this rig's platform (pause as shipped).
    SplashScene::Options Options();
    // Loads the splash scene with the options; answers once the splash is there.
    void Launch(SplashScene::Options options);
    // Launch, then frames until the menu is fully shown (false when it is not within maxSeconds).
    bool StartGame(std::int64_t pauseMs = SplashScene::PauseMs, double maxSeconds = 30);
    // Ends this run as the process would and starts a new one on the same data folder. The caller drops
    // the services it resolved in this run first: one still held keeps the data store locked (a failure).
    bool Restart(std::int64_t pauseMs = 0);

    // In a level started from the menu: waits for the level scene with the cover gone, then takes the
    // first level's two tutorial steps (false when any of it does not come).
    bool PassLevelOneTutorial();
    // One swipe on the screen that the level's character takes (made again while the controller's
    // cooldown runs); false when it is not taken within a few tries.
    bool MakeSwipe(MoveDirection direction);
    // No scene-change cover is up.
    static bool Uncovered();

    Engine::Testing::ScreenHarness& Harness() { return *harness_; }
    double Now() const;
    bool MenuShown() const { return menuShown_; }
    double MenuShownAt() const { return menuShownAt_; }
    std::vector<std::string> faults;

    ProfileFolder profile;
    std::shared_ptr<Engine::RecordingAudioBackend> audio;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<ScriptedAds> ads;

private:
    void Reset();
    Engine::Testing::ScreenHarnessOptions options_;
    std::unique_ptr<Engine::Testing::ScreenHarness> harness_;
    bool menuShown_ = false;
    double menuShownAt_ = -1;
};

}  // namespace Ruskel::Testing
