/*
 * Forwards a stored 2D position to the character manager, provided a character is in play.
 */
#include "game/world/state/set_position_action.h"

#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/state/empty_action.h"

namespace Ruskel {

ActionPtr SetPositionAction::Process(IEntityManager& manager) {
    ICharacterManager* characters = manager.CharacterManager();
    if (!characters || !characters->GetCharacter()) return nullptr;
    // The stored position has no depth, so z is fixed at 0.
    characters->SetPosition({position_.x, position_.y, 0});
    return std::make_shared<EmptyAction>();
}

}  // namespace Ruskel
