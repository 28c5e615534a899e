#pragma once
// RollbackAction: does nothing and answers the action it holds, unprocessed: pushing it puts that action
// on the undo stack as the inverse to run at the next pop.
#include <utility>

#include "game/world/state/action.h"

namespace Ruskel {

class RollbackAction : public IAction {
public:
    explicit RollbackAction(ActionPtr action) : action_(std::move(action)) {}

    ActionPtr Process(IEntityManager& /*manager*/) override { return action_; }

private:
    ActionPtr action_;
};

}  // namespace Ruskel
