#include "game/world/input/default_controller.h"

#include <utility>

#include "game/world/character/character.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/state/dash_action.h"

namespace Ruskel {

DefaultController::DefaultController(std::shared_ptr<IInputDetector> inputDetector,
                                     std::optional<TutorialController> tutorialController)
    : inputDetector_(std::move(inputDetector)), tutorialController_(std::move(tutorialController)) {}

void DefaultController::Process(Character& character, float delta) {
    Step(character, delta);
    if (inputDetector_) inputDetector_->EndStep();
}

void DefaultController::Step(Character& character, float delta) {
    if (!isEnabled_) return;
    elapsed_ += delta;
    IEntityManager* manager = character.EntityManager();
    if (!manager) return;
    IStateManager* state = manager->StateManager();
    // IsTriggered drops after a move only when a hit rollback (or a level reset) rewound the attempt.
    if (hasMoved_ && state && !state->IsTriggered()) {
        hasMoved_ = false;
        awaitingRelease_ = true;
    }
    const IConfigManager* config = manager->ConfigManager();
    if (config && elapsed_ < config->CharacterMovementCooldown()) return;
    if (!inputDetector_) return;
    const std::optional<MoveDirection> direction = inputDetector_->GetDirection();
    if (awaitingRelease_) {
        // The swipe or key that made the rewound move is still going: it must end before the next move,
        // or it would send the character straight back into the hazard that the shield has just taken.
        if (!direction) awaitingRelease_ = false;
        return;
    }
    if (!direction) return;
    if (tutorialController_ && tutorialController_->IsComplete && !tutorialController_->IsComplete()) {
        if (!tutorialController_->GetRequiredDirection || *direction != tutorialController_->GetRequiredDirection()) {
            return;
        }
        if (tutorialController_->UpdateStep) tutorialController_->UpdateStep();
    }
    if (state && state->Push(std::make_shared<DashAction>(*direction))) {
        elapsed_ = 0.0f;
        hasMoved_ = true;
    }
}

}  // namespace Ruskel
