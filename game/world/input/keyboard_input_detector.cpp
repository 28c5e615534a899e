#include "game/world/input/keyboard_input_detector.h"

#include <utility>

#include "engine/input/input.h"

namespace Ruskel {

KeyboardInputDetector::KeyboardInputDetector() : KeyboardInputDetector([](Engine::Key key) {
    return Engine::Input::GetKey(key);
}) {}

KeyboardInputDetector::KeyboardInputDetector(KeyQuery isHeld) : isHeld_(std::move(isHeld)) {}

std::optional<MoveDirection> KeyboardInputDetector::GetDirection() { return DirectionOf(isHeld_); }

std::optional<MoveDirection> KeyboardInputDetector::DirectionOf(const KeyQuery& isHeld) {
    struct Binding {
        Engine::Key letter;
        Engine::Key arrow;
        MoveDirection direction;
    };
    static constexpr Binding kBindings[] = {
        {Engine::Key::A, Engine::Key::Left, MoveDirection::Left},
        {Engine::Key::D, Engine::Key::Right, MoveDirection::Right},
        {Engine::Key::W, Engine::Key::Up, MoveDirection::Up},
        {Engine::Key::S, Engine::Key::Down, MoveDirection::Down},
    };
    std::optional<MoveDirection> result;
    for (const Binding& binding : kBindings) {
        if (isHeld(binding.letter) || isHeld(binding.arrow)) result = binding.direction;
    }
    return result;
}

}  // namespace Ruskel
