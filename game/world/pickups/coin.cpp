/*
 * Turns the character's contact with a coin into one credit, and kills the coin last.
 */
#include "game/world/pickups/coin.h"

#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"

namespace Ruskel {

void Coin::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!IsAlive()) return;
    if (!PhysicsUtils::GetEntity<Character>(other)) return;
    IEntityManager* manager = EntityManager();
    // With no manager there are no observers to credit, so the coin stays in place, silent and
    // uncollected.
    if (!manager) return;
    sound_.Play(Audio::Coin);
    manager->DispatchEvent([](const EntityObserver& observer) {
        if (observer.CoinCollected) observer.CoinCollected();
    });
    EffectUtils::CreateEffectAt<GetCoinEffect>(*this);
    Kill();
}

}  // namespace Ruskel
