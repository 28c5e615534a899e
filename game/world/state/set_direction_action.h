#pragma once
// SetDirectionAction: turns the character in play to a direction. Nothing without a character (nullptr);
// otherwise the answer is an EmptyAction.
#include "game/common/move_direction.h"
#include "game/world/state/action.h"

namespace Ruskel {

class SetDirectionAction : public IAction {
public:
    explicit SetDirectionAction(MoveDirection direction) : direction_(direction) {}

    ActionPtr Process(IEntityManager& manager) override;

    MoveDirection Direction() const { return direction_; }

private:
    MoveDirection direction_;
};

}  // namespace Ruskel
