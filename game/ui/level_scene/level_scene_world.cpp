/*
 * Builds a gravity-free physics world, tuning values and an entity creator, then fills the creator
 * with the level's templates.
 */
#include "game/ui/level_scene/level_scene_world.h"

#include "engine/core/object.h"
#include "game/world/level/level_templates.h"
#include "game/world/physics_layers.h"

namespace Ruskel {

LevelSceneWorld::LevelSceneWorld(Engine::Object& templatesParent)
    : physics_(std::make_unique<Engine::PhysicsWorld2D>(Engine::Vec2{0, 0})),
      config_(DefaultConfigManager::Load()),
      creator_(std::make_unique<DefaultEntityCreator>()) {
    PhysicsLayers::Configure();
    // Deactivated first, so the templates are added under an inactive parent.
    templatesParent.SetActive(false);
    LevelTemplates::AddTo(*creator_, templatesParent);
}

}  // namespace Ruskel
