/*
 * Finds a swipe among the current touches: GetDirection drops the claimed ones, the list overload
 * returns the first direction found, and the single-movement overload judges one delta. Nothing is
 * kept between calls, so the inherited empty EndStep is enough.
 */
#include "game/world/input/touch_input_detector.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"

namespace Ruskel {

std::optional<MoveDirection> TouchInputDetector::GetDirection() {
    // Touches that went down on the user interface (a button, a dialog) are not swipes.
    std::vector<Engine::Touch> touches = Engine::Input::Touches();
    std::erase_if(touches, [](const Engine::Touch& t) { return Engine::Input::IsTouchClaimed(t.fingerId); });
    return DirectionOf(touches);
}

std::optional<MoveDirection> TouchInputDetector::DirectionOf(std::span<const Engine::Touch> touches) {
    for (const Engine::Touch& touch : touches) {
        if (touch.phase != Engine::TouchPhase::Moved) continue;
        if (auto direction = DirectionOf(touch.deltaPosition)) return direction;
    }
    return std::nullopt;
}

std::optional<MoveDirection> TouchInputDetector::DirectionOf(Engine::Vec2 delta) {
    // The larger axis alone decides: (12, -30) gives Down, and (8, 3) gives none although it is
    // horizontal. The comparisons are strict, so a movement of exactly 10 pixels is not a swipe.
    if (std::fabs(delta.x) > std::fabs(delta.y)) {
        if (delta.x < -kThreshold) return MoveDirection::Left;
        if (delta.x > kThreshold) return MoveDirection::Right;
        return std::nullopt;
    }
    if (delta.y < -kThreshold) return MoveDirection::Down;
    if (delta.y > kThreshold) return MoveDirection::Up;
    return std::nullopt;
}

}  // namespace Ruskel
