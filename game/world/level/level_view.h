#pragma once
// LevelView: the component of the level scene that owns one level's world and runs it each frame.
//
// When its object is created it resolves the audio, booster and skin services, makes the camera adaptor
// (over the given camera rig, else the scene's first CameraRig, else none), the input detector and the
// controller, the entity manager with its pool, state and character managers, registers the five
// activities (character, balloons, guns, rotators, per-entity updates), subscribes to the pickups and to
// the level outcome, and makes the "Start Location" node under the character layer.
//
// LoadLevel keeps a level template (a level file, game/world/level/level_file.h) and builds the level
// from it; ResetLevel rebuilds the kept level from scratch: every entity is killed, the map parser makes
// the level anew, and a new character stands on the start tile facing the start tile's angle - 90.
// A template that cannot be read is reported (as an error naming the file) and the level does not start:
// the old level is cleared, no character is made, and IsLevelLoaded() is false until a level loads.
//
// Each frame, unless paused: the world advances by the frame time (fixed steps, see
// DefaultEntityManager); then the end timer (Completing / Failing becomes Completed / Failed once
// GameEndDelay of frame time has passed, raising LevelCompleted / LevelFailed); then the revive timer
// (kReviveDelay after Revive(): a new character, the kept rollback of the fatal hit, the Revive sound).
// The world keeps simulating in every state; only IsPaused stops it (and both timers).
//
// States: Playing -> Completing -> Completed; Playing -> Failing -> Failed; Failing or Failed -> Reviving
// (Revive()) -> Playing; ResetLevel() from any state -> Playing. Revive() is refused in every other state:
// a revive that is not preceded by a failure would run no rollback and push a second character.
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/observer_handle.h"
#include "framework/observer_manager.h"
#include "game/common/audio_ids.h"
#include "game/world/handlers/random_handler.h"
#include "game/world/level/level_observer.h"
#include "game/world/world_services.h"

namespace Engine {
class CameraRig;
class Object;
class PhysicsWorld2D;
class Transform;
}  // namespace Engine

namespace Ovra {
struct IAudioManager;
}

namespace Ruskel {

class CameraAdaptor;
class DefaultCharacterManager;
class DefaultConfigManager;
class DefaultEntityManager;
class DefaultPoolManager;
class DefaultStateManager;
class IController;
class IEntityCreator;
class IEntityManager;
class IInputDetector;

class LevelView : public Engine::Component {
public:
    enum class State { Playing = 0, Completing = 1, Completed = 2, Failing = 3, Failed = 4, Reviving = 5 };

    // Frame time between Revive() and the new character.
    static constexpr float kReviveDelay = 1.0f;
    static constexpr std::string_view kStartLocationName = "Start Location";

    // What the scene gives the view (set up before its object is created).
    struct Setup {
        // The tuning asset and the entity templates; required, not owned, they must outlive the view.
        DefaultConfigManager* configManager = nullptr;
        IEntityCreator* entityCreator = nullptr;
        // The scene node that holds the characters and the start location; nullptr: the view's own node.
        Engine::Transform* characterLayer = nullptr;
        // The rig the camera adaptor drives; nullptr: the scene's first CameraRig, or no camera at all.
        Engine::CameraRig* cameraRig = nullptr;
        // The source of moves; nullptr: the touch detector (a swipe, or the mouse acting as a touch).
        std::shared_ptr<IInputDetector> inputDetector;
        // The physics world the steps advance; nullptr: the current world.
        Engine::PhysicsWorld2D* physicsWorld = nullptr;
        // The draws that decide which dot tiles become coins; empty: DefaultRandomFloat().
        RandomFloat random;
    };

    // Throws std::invalid_argument when the tuning asset or the entity templates are missing.
    explicit LevelView(Setup setup);
    ~LevelView() override;
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    // Loads "Prefabs/Levels/Level{0:D3}" of level + 1 (level 0 is Level001) and builds it.
    bool LoadLevel(int level);
    // Loads the level file at a resource path (without ".json") and builds it. False when it cannot be
    // read: the error is logged and kept in LoadError(), and the level does not start.
    bool LoadLevel(std::string_view path);
    // Keeps a level template made by LevelFile::BuildTemplate (the view owns it from now on) and builds
    // the level; `name` names it in messages. nullptr: like a level that cannot be read.
    bool LoadLevelTemplate(Engine::Object* levelTemplate, std::string name);

    // Rebuilds the kept level from scratch (see above).
    void ResetLevel();
    // While Failing or Failed: Reviving, and kReviveDelay later a new character and the rollback of the
    // fatal hit. False (and nothing changes) in any other state.
    bool Revive();
    // Turns the shield of the character in play on; nothing without one.
    void UseShield();
    // Pause() or Resume() on every registered Updater, last first.
    void PauseSimulation();
    void ResumeSimulation();

    Ovra::IObserverManager<LevelObserver>& ObserverManager() { return observers_; }
    IEntityManager& EntityManager();
    DefaultStateManager& StateManager();
    DefaultCharacterManager& CharacterManager();
    // The camera adaptor, or nullptr when the scene has no camera rig.
    CameraAdaptor* Camera() const { return camera_.get(); }

    bool IsPaused() const { return isPaused_; }
    // Ending a pause also ends the input detector's step: keys pressed while the level stood still
    // (under a dialog) are no moves when it goes on.
    void SetPaused(bool paused);
    State GetState() const { return state_; }
    // Dot entities right after the last build, dots and stars collected since (a revive keeps them).
    int TotalDots() const { return totalDots_; }
    int CollectedDots() const { return collectedDots_; }
    int CollectedStars() const { return collectedStars_; }

    bool IsLevelLoaded() const { return levelTemplate_ != nullptr; }
    // The kept template (nullptr when none), the name it was loaded under, and why the last load failed.
    Engine::Object* LevelTemplate() const { return levelTemplate_.Get(); }
    const std::string& LevelName() const { return levelName_; }
    const std::string& LoadError() const { return loadError_; }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Initialize();
    void Advance(float frameTime);
    void KillAllEntities();
    void DropTemplate();
    float CoinSpawnRate() const;
    void Raise(std::function<void()> LevelObserver::*event);
    void PlaySound(Audio id);
    void OnCompleted();
    void OnFailed();

    Setup setup_;
    Ovra::ObserverManager<LevelObserver> observers_;

    bool initialized_ = false;
    WorldServices services_;
    Ovra::ObserverHandle handle_;

    std::shared_ptr<CameraAdaptor> camera_;
    std::shared_ptr<IController> controller_;
    std::shared_ptr<IInputDetector> detector_;
    std::unique_ptr<DefaultEntityManager> entityManager_;
    std::unique_ptr<DefaultPoolManager> poolManager_;
    std::unique_ptr<DefaultStateManager> stateManager_;
    std::unique_ptr<DefaultCharacterManager> characterManager_;
    Engine::Transform* characterLayer_ = nullptr;
    Engine::Ref<Engine::Object> startLocation_;

    Engine::Ref<Engine::Object> levelTemplate_;
    std::string levelName_;
    std::string loadError_;

    State state_ = State::Playing;
    float endElapsed_ = 0;
    float reviveElapsed_ = 0;
    bool isPaused_ = false;
    int totalDots_ = 0;
    int collectedDots_ = 0;
    int collectedStars_ = 0;
};

}  // namespace Ruskel
