/*
 * Looks the entity up once but reads its manager afresh on each call, since that pointer changes
 * with registration.
 */
#include "game/world/entity/entity_component.h"

#include "engine/core/object.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

Entity* EntityComponent::GetEntity() const {
    // An Entity added after the first call goes unnoticed.
    if (!isEntityCached_) {
        cachedEntity_ = GetComponent<Entity>();
        isEntityCached_ = true;
    }
    return cachedEntity_;
}

IEntityManager* EntityComponent::EntityManager() const {
    Entity* entity = GetEntity();
    return entity ? entity->EntityManager() : nullptr;
}

}  // namespace Ruskel
