#include "game/world/state/hit_rollback.h"

#include <algorithm>
#include <vector>

#include "game/world/character/character.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/state_manager.h"

namespace Ruskel {

HitRollback::HitRollback(Character& character) : HitRollback(character, character.IsStopped()) {}

HitRollback::HitRollback(Character& character, bool wasStopped)
    : character_(&character), manager_(character.EntityManager()), wasStopped_(wasStopped) {}

std::function<void()> HitRollback::MakeRollback() const {
    IEntityManager* manager = manager_;
    const bool wasStopped = wasStopped_;
    return [manager, wasStopped] {
        if (manager) Run(*manager, wasStopped);
    };
}

bool HitRollback::Apply() {
    if (!manager_) return false;
    if (character_->IsShieldEnabled()) {
        character_->DisableShield();
        Run(*manager_, wasStopped_);
        return true;
    }
    IStateManager* state = manager_->StateManager();
    return state && state->Fail(MakeRollback());
}

void HitRollback::Run(IEntityManager& manager, bool wasStopped) {
    IStateManager* state = manager.StateManager();
    if (state) state->ResetTriggered();
    // A rollback may add or remove entities (a gun clears its bullets), which reorders the live list:
    // walk a copy, skipping the ones that have left the level meanwhile.
    const std::vector<Rollbacker*>& live = manager.FindComponents<Rollbacker>();
    const std::vector<Rollbacker*> rollbackers = live;
    for (Rollbacker* rollbacker : rollbackers) {
        if (std::find(live.begin(), live.end(), rollbacker) != live.end()) rollbacker->Rollback();
    }
    if (wasStopped) return;
    ICharacterManager* characters = manager.CharacterManager();
    // A character riding a carrier (a moving platform, a rotator arm) lets go first: the weld would
    // otherwise pull it back from where its dash began onto the carrier.
    if (Character* current = characters ? characters->GetCharacter() : nullptr) current->Disconnect();
    if (state) state->Pop();
    if (Character* current = characters ? characters->GetCharacter() : nullptr) current->Stop();
}

}  // namespace Ruskel
