#pragma once
// TouchInputDetector: a swipe on the touch screen (or the mouse acting as a touch).
//
// The first touch, in order, that is in its Moved phase and whose movement since the previous frame
// passes 10 pixels along its dominant axis gives the direction: horizontal only when |dx| > |dy| (a tie
// is vertical). A touch that does not pass the threshold on its dominant axis is skipped, even when its
// other axis would pass.
#include <optional>
#include <span>

#include "engine/input/touch.h"
#include "game/world/input/input_detector.h"

namespace Ruskel {

class TouchInputDetector : public IInputDetector {
public:
    // Screen pixels a touch must move in one frame along its dominant axis.
    static constexpr float kThreshold = 10.0f;

    // Reads the engine's current touches, leaving out those the user interface claimed.
    std::optional<MoveDirection> GetDirection() override;

    // The rule above applied to a list of touches.
    static std::optional<MoveDirection> DirectionOf(std::span<const Engine::Touch> touches);
    // The rule for one movement (dx, dy), y up; none when it does not pass the threshold.
    static std::optional<MoveDirection> DirectionOf(Engine::Vec2 delta);
};

}  // namespace Ruskel
