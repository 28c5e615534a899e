#pragma once
// LevelSceneWorld: what the level scene's level view stands on besides the services: the scene's own
// physics world (current while it lives, gravity zero, stepped by the level view), the tuning values
// and the entity templates. Made by the scene's builder before the level view and released after it;
// the physics world goes first, when the scene is left (LevelPhysicsRelease).
#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/physics_world_2d.h"
#include "game/world/pool/default_entity_creator.h"
#include "game/world/tuning/default_config_manager.h"

namespace Engine {
class Object;
}

namespace Ruskel {

class LevelSceneWorld {
public:
    // Configures the world's layers and makes the templates under `templatesParent` (inactive).
    explicit LevelSceneWorld(Engine::Object& templatesParent);
    LevelSceneWorld(const LevelSceneWorld&) = delete;
    LevelSceneWorld& operator=(const LevelSceneWorld&) = delete;

    // The physics world, until ReleasePhysics.
    Engine::PhysicsWorld2D& Physics() { return *physics_; }
    // Destroys the physics world now (it stops being the current one): every body and collider in it
    // lets go of its Box2D handles. For a level about to go; Physics() is not to be asked for after.
    void ReleasePhysics() { physics_.reset(); }
    DefaultConfigManager& Config() { return config_; }
    DefaultEntityCreator& Creator() { return *creator_; }

private:
    std::unique_ptr<Engine::PhysicsWorld2D> physics_;
    DefaultConfigManager config_;
    std::unique_ptr<DefaultEntityCreator> creator_;
};

}  // namespace Ruskel
