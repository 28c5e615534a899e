#pragma once
// DesktopInputDetector: the moves of a desktop player: held arrow or WASD keys first, else a swipe (the
// mouse acting as a touch, or a real touch) that the user interface did not claim.
#include <optional>

#include "game/world/input/input_detector.h"
#include "game/world/input/keyboard_input_detector.h"
#include "game/world/input/touch_input_detector.h"

namespace Ruskel {

class DesktopInputDetector final : public IInputDetector {
public:
    std::optional<MoveDirection> GetDirection() override {
        if (auto direction = keys_.GetDirection()) return direction;
        return touch_.GetDirection();
    }
    void EndStep() override {
        keys_.EndStep();
        touch_.EndStep();
    }

private:
    KeyboardInputDetector keys_;
    TouchInputDetector touch_;
};

}  // namespace Ruskel
