#pragma once
// LevelStage: everything one level view needs besides the services, for programs that run a level
// outside the game's own scenes (the headless replay driver, the level development program, benches):
// its own physics world (the current one while the stage lives), the world's layer matrix, the tuning
// values, the entity templates of every class, and the level view on an object named "Level".
//
// Needs a live engine runtime and the audio, booster and skin services in the registry (see
// game/world/replay/replay_services.h for fixed ones). Main thread only.
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "game/world/handlers/random_handler.h"
#include "game/world/tuning/default_config_manager.h"

namespace Engine {
class CameraRig;
class Object;
class PhysicsWorld2D;
}  // namespace Engine

namespace Ruskel {

class DefaultEntityCreator;
class IInputDetector;
class LevelView;

class LevelStage {
public:
    struct Options {
        // nullopt: the packaged tuning asset (DefaultConfigManager::Load()).
        std::optional<DefaultConfigManager::Values> tuning{};
        // nullptr: the level view's default (the touch detector).
        std::shared_ptr<IInputDetector> inputDetector{};
        // nullptr: no camera follows the character.
        Engine::CameraRig* cameraRig = nullptr;
        // empty: DefaultRandomFloat().
        RandomFloat random{};
    };

    // Throws what the tuning asset and the service registry throw when they are missing or malformed.
    explicit LevelStage(Options options);
    // Destroys the stage's physics world, then its objects.
    ~LevelStage();
    LevelStage(const LevelStage&) = delete;
    LevelStage& operator=(const LevelStage&) = delete;

    LevelView& View() const { return *view_; }
    Engine::Object& ViewObject() const;
    DefaultConfigManager& Config() { return config_; }
    DefaultEntityCreator& Creator() { return *creator_; }
    Engine::PhysicsWorld2D& Physics() { return *physics_; }

private:
    std::unique_ptr<Engine::PhysicsWorld2D> physics_;
    DefaultConfigManager config_;
    std::unique_ptr<DefaultEntityCreator> creator_;
    Engine::Ref<Engine::Object> templates_;
    Engine::Ref<Engine::Object> viewObject_;
    LevelView* view_ = nullptr;
};

}  // namespace Ruskel
