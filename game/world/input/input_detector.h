#pragma once
// IInputDetector: the source of the player's moves; at most one direction per fixed step.
#include <optional>

#include "game/common/move_direction.h"

namespace Ruskel {

class IInputDetector {
public:
    virtual ~IInputDetector() = default;
    // The direction asked for in this step, or none.
    virtual std::optional<MoveDirection> GetDirection() = 0;
};

}  // namespace Ruskel
