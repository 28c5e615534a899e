/*
 * Undoes several steps at once by calling Pop on the state manager steps_ times.
 */
#include "game/world/state/pop_action.h"

#include "game/world/entity/entity_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/state/empty_action.h"

namespace Ruskel {

ActionPtr PopAction::Process(IEntityManager& manager) {
    if (IStateManager* state = manager.StateManager()) {
        // A zero or negative count pops nothing.
        for (int i = 0; i < steps_; ++i) state->Pop();
    }
    return std::make_shared<EmptyAction>();
}

}  // namespace Ruskel
