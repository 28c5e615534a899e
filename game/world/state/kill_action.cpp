/*
 * Kills the entity behind a weak reference and answers an EmptyAction only if that kill took
 * effect.
 */
#include "game/world/state/kill_action.h"

#include "game/world/entity/entity.h"
#include "game/world/state/empty_action.h"

namespace Ruskel {

KillAction::KillAction(Entity& entity) : entity_(&entity) {}

ActionPtr KillAction::Process(IEntityManager& /*manager*/) {
    Entity* entity = entity_.Get();
    // The reference may have emptied since construction, so it is tested before Kill.
    if (!entity || !entity->Kill()) return nullptr;
    return std::make_shared<EmptyAction>();
}

}  // namespace Ruskel
