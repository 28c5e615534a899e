/*
 * Both CreateEffect() overloads get a pooled object through Take(), set its transform and only
 * then add it to the level. CreateEffectAt() finds the manager and position from an entity and
 * forwards to the overload without a turn, so the effect does not take over the entity's rotation.
 */
#include "game/world/effects/effect_utils.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel::EffectUtils {

namespace {

Entity* Take(IEntityManager& manager, const EntityClassInfo& kind) {
    IPoolManager* pools = manager.PoolManager();
    if (!pools) return nullptr;
    Entity* effect = pools->Create(kind);
    if (effect) effect->GetObject().SetParent(&manager.View().GetObject(), false);
    return effect;
}

}  // namespace

Entity* CreateEffect(IEntityManager& manager, const EntityClassInfo& kind, Engine::Vec3 localPosition) {
    Entity* effect = Take(manager, kind);
    if (!effect) return nullptr;
    effect->GetTransform().SetLocalPosition(localPosition);
    // Added last, because adding starts the particles, which should begin at the final place.
    manager.AddEntity(*effect);
    return effect;
}

Entity* CreateEffect(IEntityManager& manager, const EntityClassInfo& kind, Engine::Vec3 localPosition,
                     float rotationZ) {
    Entity* effect = Take(manager, kind);
    if (!effect) return nullptr;
    Engine::Transform& transform = effect->GetTransform();
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotationZ(rotationZ);
    manager.AddEntity(*effect);
    return effect;
}

Entity* CreateEffectAt(Entity& at, const EntityClassInfo& kind) {
    IEntityManager* manager = at.EntityManager();
    if (!manager) return nullptr;
    // The local position is passed on unconverted, so it marks the same spot only when the
    // entity's parent shares the view's local space.
    return CreateEffect(*manager, kind, at.GetTransform().LocalPosition());
}

}  // namespace Ruskel::EffectUtils
