#pragma once
// PopAction: pops the state manager's undo stack a number of times (the answers are ignored) and answers
// an EmptyAction.
#include "game/world/state/action.h"

namespace Ruskel {

class PopAction : public IAction {
public:
    explicit PopAction(int steps) : steps_(steps) {}

    ActionPtr Process(IEntityManager& manager) override;

private:
    int steps_;
};

}  // namespace Ruskel
