/*
 * Runs the whole game for a test, and again after a restart. Reset makes fresh doubles for a run,
 * Options wires the start-up to them, Launch loads the splash scene, and StartGame turns frames
 * until the menu callback or a fault ends the wait. Restart destroys the harness and the services
 * before it builds the next harness, while the profile member stays, so the second run can read
 * what the first one saved.
 */
#include "tests/game/ui/game_rig.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/prefabs.h"
#include "engine/core/scene_manager.h"
#include "engine/tasks/task_scheduler.h"
#include "framework/data_manager.h"
#include "game/ui/dialogs/transition_layer.h"
#include "game/ui/level_scene/level_scene.h"
#include "tests/game/ui/character_swipes.h"
#include "tests/game/ui/sdk_bootstrap_wait.h"

namespace Ruskel::Testing {

std::vector<std::string> RecordingAnalytics::Clicks() const {
    std::vector<std::string> out;
    for (const Event& e : events) {
        if (e.name != "track_click") continue;
        const auto* value = e.parameters.Find("button");
        // A click without a "button" value still takes its place, as an empty string, so the
        // result has one entry for each track_click event.
        out.push_back(value != nullptr ? Ovra::AnalyticsValueToText(*value) : std::string());
    }
    return out;
}

bool RecordingAnalytics::Logged(const std::string& name) const {
    for (const Event& e : events)
        if (e.name == name) return true;
    return false;
}

GameRig::GameRig(Engine::Testing::ScreenHarnessOptions options) : options_(options) {
    Reset();
    harness_ = std::make_unique<Engine::Testing::ScreenHarness>(options_);
}

GameRig::~GameRig() {
    WaitForSdkBootstrap(harness_->GetRuntime());
    harness_.reset();
    Reset();
}

// Called only while no harness exists: before the first is built or after the old one is
// destroyed. The doubles are new objects each time, so a pointer to one taken before a restart
// does not show the next run.
void GameRig::Reset() {
    Ovra::ServiceLocator::DestroyAll();
    // Work still waiting on timers (and the services its frames hold) goes with the run it belonged to.
    Engine::TaskScheduler::Current().Reset();
    Ovra::Internal::PluginManager::ResetForTests();
    Ovra::Internal::FirebaseManager::ResetForTests();
    audio = std::make_shared<Engine::RecordingAudioBackend>();
    analytics = std::make_shared<RecordingAnalytics>();
    ads = std::make_shared<ScriptedAds>();
    menuShown_ = false;
    menuShownAt_ = -1;
}

double GameRig::Now() const { return static_cast<double>(harness_->Clock().NowMs()) / 1000.0; }

SplashScene::Options GameRig::Options() {
    SplashScene::Options options;
    // The factories hold shared pointers to the current doubles, so options must be taken after
    // Reset. The two callbacks hold the rig itself, which must outlive the run.
    options.platform.makeAudioBackend = [a = audio] { return a; };
    options.platform.makeInnerAnalytics = [a = analytics] { return a; };
    options.platform.makeAds = [a = ads](auto, auto, auto, auto) { return a; };
    options.onFault = [this](const std::string& message) { faults.push_back(message); };
    options.onMenuShown = [this] {
        menuShown_ = true;
        menuShownAt_ = Now();
    };
    return options;
}

void GameRig::Launch(SplashScene::Options options) {
    SplashScene::Configure(std::move(options));
    GameScenes::Register();
    harness_->GetRuntime().Scenes().LoadSceneAsync(std::string(SplashScene::SceneName));
    harness_->Frame();
}

bool GameRig::StartGame(std::int64_t pauseMs, double maxSeconds) {
    SplashScene::Options options = Options();
    options.pauseMs = pauseMs;
    Launch(std::move(options));
    // A fault ends the wait early: one at 2 s, before the menu, gives false then and not after
    // maxSeconds.
    return harness_->AdvanceUntil([this] { return menuShown_ || !faults.empty(); }, maxSeconds) && menuShown_;
}

bool GameRig::Restart(std::int64_t pauseMs) {
    WaitForSdkBootstrap(harness_->GetRuntime());
    // A new process starts with nothing of the old one: the data service (and its lock on the store) must
    // be gone once the run's services are destroyed, or the second run cannot open the store.
    std::weak_ptr<Ovra::IDataManager> firstRunData;
    // Only a weak pointer is kept, so this check does not itself hold the service. If Resolve
    // throws, the pointer stays empty, which counts as expired below.
    try {
        firstRunData = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
    } catch (const std::runtime_error&) {
    }
    harness_.reset();
    Reset();
    if (!firstRunData.expired()) {
        ADD_FAILURE() << "The first run's data service outlives its run (" << firstRunData.use_count()
                      << " holder(s)): drop the services resolved in the first run before restarting";
        return false;
    }
    harness_ = std::make_unique<Engine::Testing::ScreenHarness>(options_);
    return StartGame(pauseMs);
}

bool GameRig::Uncovered() {
    TransitionLayer* cover = TransitionLayer::Existing();
    return cover == nullptr || !cover->IsCovering();
}

bool GameRig::PassLevelOneTutorial() {
    auto& h = *harness_;
    if (!h.AdvanceUntil([] { return Engine::SceneManager::FindObjectOfType<LevelScene>() != nullptr && Uncovered(); }, 5))
        return false;
    // Level 1's three tutorial steps.
    for (int step = 0; step < 3; ++step) {
        h.Advance(2.1);
        if (!h.Tap("Canvas/tutorial_dialog/Background/Next")) return false;
    }
    h.Advance(0.5);
    return true;
}

// The qualifier is needed: the bare name would find this member, which takes no harness.
bool GameRig::MakeSwipe(MoveDirection direction) { return Testing::MakeSwipe(*harness_, direction); }

}  // namespace Ruskel::Testing
