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
    // The end of a fixed step of the controller, whether it asked for a direction or not. A detector
    // that keeps input between samples (the keyboard's short taps) forgets here what the step did not
    // take, so input during the movement cooldown is dropped, not queued.
    virtual void EndStep() {}
};

}  // namespace Ruskel
