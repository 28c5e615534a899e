#pragma once
// TutorialController: the gate a tutorial puts on the controller. While IsComplete() answers false only
// GetRequiredDirection() is accepted, and UpdateStep() runs before that move is tried.
#include <functional>

#include "game/common/move_direction.h"

namespace Ruskel {

struct TutorialController {
    std::function<bool()> IsComplete;
    std::function<MoveDirection()> GetRequiredDirection;
    std::function<void()> UpdateStep;
};

}  // namespace Ruskel
