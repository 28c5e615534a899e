#pragma once
// KeyboardInputDetector: arrow or WASD keys (the desktop player and tools).
//
// The keys are tested in the order A/Left, D/Right, W/Up, S/Down, each later match replacing the earlier
// one, so holding left and up gives Up and holding all four gives Down. A key counts in every step in
// which it is held, not only in the step it goes down, and a key that went down since the last step
// counts in this one even when it is already up again: a tap shorter than a step (a quick finger, a slow
// frame) is a move, and one tap is one move (it counts in one step only). EndStep marks the end of a
// step: presses the step did not take are forgotten.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/input/key.h"
#include "game/world/input/input_detector.h"

namespace Ruskel {

class KeyboardInputDetector : public IInputDetector {
public:
    // Whether a key is held.
    using KeyQuery = std::function<bool(Engine::Key)>;
    // How often a key has gone down so far (a count that only grows).
    using PressQuery = std::function<std::uint64_t(Engine::Key)>;

    // Reads the engine's keys.
    KeyboardInputDetector();
    // Held keys only (no presses between steps).
    explicit KeyboardInputDetector(KeyQuery isHeld);
    KeyboardInputDetector(KeyQuery isHeld, PressQuery presses);

    std::optional<MoveDirection> GetDirection() override;
    void EndStep() override;

    static std::optional<MoveDirection> DirectionOf(const KeyQuery& isHeld);

private:
    static constexpr std::size_t kKeys = 8;  // A, Left, D, Right, W, Up, S, Down
    std::array<std::uint64_t, kKeys> Presses() const;

    KeyQuery isHeld_;
    PressQuery presses_;
    std::array<std::uint64_t, kKeys> seen_{};  // the press counts at the end of the last step
};

}  // namespace Ruskel
