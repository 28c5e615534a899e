/*
 * Passes a dash to the current character and, if it is accepted, answers an inverse built from the
 * pose held before it.
 */
#include "game/world/state/dash_action.h"

#include "game/world/character/character.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/state/composite_action.h"
#include "game/world/state/set_direction_action.h"
#include "game/world/state/set_position_action.h"

namespace Ruskel {

ActionPtr DashAction::Process(IEntityManager& manager) {
    ICharacterManager* characters = manager.CharacterManager();
    Character* character = characters ? characters->GetCharacter() : nullptr;
    if (!character) return nullptr;
    // Position and direction are read before Dash, which may change them; read afterwards, they
    // could not describe the state to return to.
    const Engine::Vec3 position = characters->Position();
    const MoveDirection direction = characters->Direction();
    const IConfigManager* config = manager.ConfigManager();
    const float speed = config ? config->CharacterSpeed() : 0.0f;
    if (!character->Dash(direction_, speed)) return nullptr;
    // The inner CompositeAction is spelled out because make_shared can't deduce a type from a
    // braced list.
    return std::make_shared<CompositeAction>(
        CompositeAction{std::make_shared<SetPositionAction>(position.XY()), std::make_shared<SetDirectionAction>(direction)});
}

}  // namespace Ruskel
