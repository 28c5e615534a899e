#pragma once
// A headless level scene for the level view's tests: a runtime on a virtual clock, fixed services (a
// recording audio service, booster and skin values), and a level stage whose controller reads a
// scripted swipe queue. Levels are written as rows of level-file tokens.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "tests/game/world/test_tuning.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_2d.h"
#include "engine/tasks/clock.h"
#include "framework/observer_handle.h"
#include "framework/service_locator.h"
#include "game/world/character/character.h"
#include "game/world/character/default_character_manager.h"
#include "game/world/entity/default_entity_manager.h"
#include "game/world/input/input_detector.h"
#include "game/world/level/level_file.h"
#include "game/world/level/level_stage.h"
#include "game/world/level/level_view.h"
#include "game/world/replay/replay_services.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel::LevelViewTesting {

inline constexpr float kStep = DefaultEntityManager::kFixedStep;

// Each queued direction is handed out once, at the first ask (a swipe, not a held key).
class QueuedSwipes final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        if (queue.empty()) return std::nullopt;
        const MoveDirection direction = queue.front();
        queue.pop_front();
        return direction;
    }
    std::deque<MoveDirection> queue;
};

inline DefaultConfigManager::Values TestTuning() { return WorldTesting::FixedTuning(20); }

// The text of a one-layer level file.
inline std::string LevelText(const std::vector<std::string>& rows) {
    nlohmann::json level;
    level["layers"] = nlohmann::json::array({{{"tileset", "tileset"}, {"rows", rows}}});
    return level.dump();
}

class LevelViewRig : public ::testing::Test {
protected:
    LevelViewRig() : runtime_(std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, &clock_, 1.0f, 0})) {
        Engine::Physics2D::ResetSettings();
        Ovra::ServiceLocator::Reset();
        audio = std::make_shared<Replay::RecordingAudioManager>();
        boosters = std::make_shared<Replay::FixedBoosterManager>(3.0, 0.0);
        skins = std::make_shared<Replay::FixedSkinManager>(Skin::Koala);
        Ovra::ServiceLocator::Provide<Ovra::IAudioManager>(audio);
        Ovra::ServiceLocator::Provide<IBoosterManager>(boosters);
        Ovra::ServiceLocator::Provide<ISkinManager>(skins);
    }

    ~LevelViewRig() override {
        handle.Clear();
        stage.reset();
        runtime_.reset();
        Ovra::ServiceLocator::Reset();
        Engine::Physics2D::ResetSettings();
    }

    // Makes the stage (the level view's object is created here); `random` decides the dot tiles.
    // `detector` replaces the scripted swipe queue (the game's own detectors read Engine::Input).
    LevelView& MakeView(DefaultConfigManager::Values tuning = TestTuning(), RandomFloat random = {},
                        Engine::CameraRig* cameraRig = nullptr, std::shared_ptr<IInputDetector> detector = nullptr) {
        if (!detector) detector = swipes;
        stage = std::make_unique<LevelStage>(LevelStage::Options{.tuning = tuning, .inputDetector = detector,
                                                                 .cameraRig = cameraRig, .random = std::move(random)});
        view = &stage->View();
        handle.Bind(view->ObserverManager())
            .AddObserver({.CoinCollected = [this] { events.push_back("CoinCollected"); },
                          .LevelCompleting = [this] { events.push_back("LevelCompleting"); },
                          .LevelCompleted = [this] { events.push_back("LevelCompleted"); },
                          .LevelFailing = [this] { events.push_back("LevelFailing"); },
                          .LevelFailed = [this] { events.push_back("LevelFailed"); }});
        return *view;
    }

    // Builds the level of these rows in the view (made first when needed).
    bool Load(const std::vector<std::string>& rows) {
        if (!view) MakeView();
        const LevelFileData data = LevelFile::Parse(LevelText(rows), "TestLevel.json");
        return view->LoadLevelTemplate(LevelFile::BuildTemplate(data, "TestLevel"), "TestLevel");
    }

    void Frames(int n, float frameSeconds = kStep) {
        for (int i = 0; i < n; ++i) runtime_->RunFrame(frameSeconds);
    }
    // Runs one-step frames until `done` (at most `maxSeconds`); answers whether it came true.
    template <class Done>
    bool RunUntil(Done done, float maxSeconds = 10) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kStep); ++i) {
            if (done()) return true;
            runtime_->RunFrame(kStep);
        }
        return done();
    }
    void Swipe(MoveDirection direction) { swipes->queue.push_back(direction); }

    Character* Hero() { return view->CharacterManager().GetCharacter(); }
    Engine::Vec3 HeroPosition() { return view->CharacterManager().Position(); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    int Sounds(Audio sound) const {
        int n = 0;
        for (Audio a : audio->Sounds()) n += a == sound ? 1 : 0;
        return n;
    }

    Engine::VirtualClock clock_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::shared_ptr<Replay::RecordingAudioManager> audio;
    std::shared_ptr<Replay::FixedBoosterManager> boosters;
    std::shared_ptr<Replay::FixedSkinManager> skins;
    std::shared_ptr<QueuedSwipes> swipes = std::make_shared<QueuedSwipes>();
    std::unique_ptr<LevelStage> stage;
    LevelView* view = nullptr;
    Ovra::ObserverHandle handle;
    std::vector<std::string> events;
};

}  // namespace Ruskel::LevelViewTesting
