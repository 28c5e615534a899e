/*
 * Passes the current character to the controller and then to the camera in each update, so the
 * camera works from what the controller has just done. The character is looked up anew every time
 * and never stored.
 */
#include "game/world/character/character_activity.h"

#include <utility>

#include "game/world/character/character.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/input/controller.h"
#include "game/world/tuning/camera.h"

namespace Ruskel {

CharacterActivity::CharacterActivity(IEntityManager& manager, std::shared_ptr<IController> controller,
                                     std::shared_ptr<ICamera> camera)
    : manager_(manager), controller_(std::move(controller)), camera_(std::move(camera)) {}

void CharacterActivity::ProcessUpdate(float delta) {
    ICharacterManager* characters = manager_.CharacterManager();
    // Both a missing character manager and a missing character end the update without touching
    // controller or camera.
    Character* character = characters ? characters->GetCharacter() : nullptr;
    if (!character) return;
    if (controller_) controller_->Process(*character, delta);
    // The controller's move may not remove the character, but look again rather than trust the pointer.
    character = characters->GetCharacter();
    if (character && camera_) camera_->Process(*character, delta);
}

}  // namespace Ruskel
