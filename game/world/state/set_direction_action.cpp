/*
 * Forwards a stored direction to the character manager, provided a character is in play.
 */
#include "game/world/state/set_direction_action.h"

#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/state/empty_action.h"

namespace Ruskel {

ActionPtr SetDirectionAction::Process(IEntityManager& manager) {
    ICharacterManager* characters = manager.CharacterManager();
    // The manager is tested first because the second test calls through it.
    if (!characters || !characters->GetCharacter()) return nullptr;
    characters->SetDirection(direction_);
    return std::make_shared<EmptyAction>();
}

}  // namespace Ruskel
