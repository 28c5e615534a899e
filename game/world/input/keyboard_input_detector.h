#pragma once
// KeyboardInputDetector: held arrow or WASD keys (the desktop player and tools).
//
// The keys are tested in the order A/Left, D/Right, W/Up, S/Down, each later match replacing the earlier
// one, so holding left and up gives Up and holding all four gives Down. A key counts in every frame in
// which it is held, not only in the frame it goes down.
#include <functional>
#include <optional>

#include "engine/input/key.h"
#include "game/world/input/input_detector.h"

namespace Ruskel {

class KeyboardInputDetector : public IInputDetector {
public:
    // Whether a key is held.
    using KeyQuery = std::function<bool(Engine::Key)>;

    // Reads the engine's held keys.
    KeyboardInputDetector();
    explicit KeyboardInputDetector(KeyQuery isHeld);

    std::optional<MoveDirection> GetDirection() override;

    static std::optional<MoveDirection> DirectionOf(const KeyQuery& isHeld);

private:
    KeyQuery isHeld_;
};

}  // namespace Ruskel
