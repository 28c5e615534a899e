/*
 * Collects the star on contact with the character: sound, event and effect first, then Kill() to
 * end it.
 */
#include "game/world/pickups/star.h"

#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"

namespace Ruskel {

void Star::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!IsAlive()) return;
    if (!PhysicsUtils::GetEntity<Character>(other)) return;
    IEntityManager* manager = EntityManager();
    if (!manager) return;
    sound_.Play(Audio::Star);
    manager->DispatchEvent([](const EntityObserver& observer) {
        // An observer may leave this callback unset, so it is tested before the call.
        if (observer.StarCollected) observer.StarCollected();
    });
    EffectUtils::CreateEffectAt<GetStarEffect>(*this);
    // Comes last, so the effect is created from a star that is still alive.
    Kill();
}

}  // namespace Ruskel
