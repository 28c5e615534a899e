/*
 * Process reads nothing from the manager and allocates a new object per call.
 */
#include "game/world/state/empty_action.h"

namespace Ruskel {

ActionPtr EmptyAction::Process(IEntityManager& /*manager*/) { return std::make_shared<EmptyAction>(); }

}  // namespace Ruskel
