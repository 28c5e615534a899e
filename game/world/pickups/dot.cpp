/*
 * Reports a dot touched by the character to the observers, then kills it.
 */
#include "game/world/pickups/dot.h"

#include "game/world/character/character.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"

namespace Ruskel {

void Dot::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!IsAlive()) return;
    if (!PhysicsUtils::GetEntity<Character>(other)) return;
    IEntityManager* manager = EntityManager();
    if (!manager) return;
    manager->DispatchEvent([](const EntityObserver& observer) {
        // An observer may leave this callback unset, so it is tested before the call.
        if (observer.DotCollected) observer.DotCollected();
    });
    Kill();
}

}  // namespace Ruskel
