/*
 * Ends the level when the character touches the trigger, after checking that the contact is the
 * character and that the exit has an entity manager.
 */
#include "game/world/pickups/exit.h"

#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/state_manager.h"

namespace Ruskel {

void Exit::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!PhysicsUtils::GetEntity<Character>(other)) return;
    IEntityManager* manager = EntityManager();
    if (!manager) return;
    EffectUtils::CreateEffectAt<ExitEffect>(*this);
    // Without a state manager the effect above still appears, but nothing is completed.
    if (IStateManager* state = manager->StateManager()) state->Complete();
}

}  // namespace Ruskel
