#pragma once
// EffectUtils: how the world leaves an effect somewhere. The effect is taken from the pool manager,
// parented under the entity manager's view keeping its local values, placed (and turned when a turn is
// given) in the view's local space, and added to the level, which plays it.
#include "engine/core/math.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class IEntityManager;

namespace EffectUtils {

// nullptr when the level has no pool manager or no template for the kind.
Entity* CreateEffect(IEntityManager& manager, const EntityClassInfo& kind, Engine::Vec3 localPosition);
// The same, turned to `rotationZ` degrees about the view axis (the other two axes kept).
Entity* CreateEffect(IEntityManager& manager, const EntityClassInfo& kind, Engine::Vec3 localPosition,
                     float rotationZ);

template <class T>
T* CreateEffect(IEntityManager& manager, Engine::Vec3 localPosition) {
    return dynamic_cast<T*>(CreateEffect(manager, EntityClassInfo::Of<T>(), localPosition));
}

// An effect at an entity: the entity's local position (x, y, z), in the entity's level. nullptr when the
// entity is in no level.
Entity* CreateEffectAt(Entity& at, const EntityClassInfo& kind);
template <class T>
T* CreateEffectAt(Entity& at) {
    return dynamic_cast<T*>(CreateEffectAt(at, EntityClassInfo::Of<T>()));
}

}  // namespace EffectUtils
}  // namespace Ruskel
