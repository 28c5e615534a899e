#pragma once
// DashAction: the player's move. Asks the character in play to dash in a direction at CharacterSpeed.
// nullptr when there is no character or it refuses; else the inverse, which puts the character back where
// the dash began (z 0) and turns it back to the direction it had then.
#include "game/common/move_direction.h"
#include "game/world/state/action.h"

namespace Ruskel {

class DashAction : public IAction {
public:
    explicit DashAction(MoveDirection direction) : direction_(direction) {}

    ActionPtr Process(IEntityManager& manager) override;

    MoveDirection Direction() const { return direction_; }

private:
    MoveDirection direction_;
};

}  // namespace Ruskel
