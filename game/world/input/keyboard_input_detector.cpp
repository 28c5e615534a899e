/*
 * Turns held keys and key press counts into at most one direction. GetDirection compares the
 * current counts with the snapshot in seen_ but leaves the snapshot alone, so asking twice in a
 * step can report the same tap twice. EndStep moves the snapshot forward; without it one tap would
 * count in every later step.
 */
#include "game/world/input/keyboard_input_detector.h"

#include <utility>

#include "engine/input/input.h"

namespace Ruskel {
namespace {

struct Binding {
    Engine::Key letter;
    Engine::Key arrow;
    MoveDirection direction;
};
// Row order is the priority, since both loops keep the last match. Each row fills two count slots,
// so kKeys must stay twice the number of rows.
constexpr Binding kBindings[] = {
    {Engine::Key::A, Engine::Key::Left, MoveDirection::Left},
    {Engine::Key::D, Engine::Key::Right, MoveDirection::Right},
    {Engine::Key::W, Engine::Key::Up, MoveDirection::Up},
    {Engine::Key::S, Engine::Key::Down, MoveDirection::Down},
};

}  // namespace

KeyboardInputDetector::KeyboardInputDetector()
    : KeyboardInputDetector([](Engine::Key key) { return Engine::Input::GetKey(key); },
                            [](Engine::Key key) { return Engine::Input::GetKeyPressCount(key); }) {}

KeyboardInputDetector::KeyboardInputDetector(KeyQuery isHeld) : isHeld_(std::move(isHeld)) {}

KeyboardInputDetector::KeyboardInputDetector(KeyQuery isHeld, PressQuery presses)
    : isHeld_(std::move(isHeld)), presses_(std::move(presses)) {
    seen_ = Presses();  // presses made before the detector existed are not moves
}

std::array<std::uint64_t, KeyboardInputDetector::kKeys> KeyboardInputDetector::Presses() const {
    std::array<std::uint64_t, kKeys> counts{};
    // Without a press query the counts stay zero, like seen_, so only held keys can give a
    // direction.
    if (!presses_) return counts;
    std::size_t i = 0;
    for (const Binding& binding : kBindings) {
        counts[i++] = presses_(binding.letter);
        counts[i++] = presses_(binding.arrow);
    }
    return counts;
}

std::optional<MoveDirection> KeyboardInputDetector::GetDirection() {
    const std::array<std::uint64_t, kKeys> now = Presses();
    std::optional<MoveDirection> result;
    std::size_t i = 0;
    for (const Binding& binding : kBindings) {
        // The slots are read in the order Presses fills them, letter then arrow. A count going
        // from 4 to 5 marks a tap even if the key is already up.
        const bool pressedSinceLastStep = now[i] != seen_[i] || now[i + 1] != seen_[i + 1];
        i += 2;
        if (pressedSinceLastStep || isHeld_(binding.letter) || isHeld_(binding.arrow)) result = binding.direction;
    }
    return result;
}

void KeyboardInputDetector::EndStep() { seen_ = Presses(); }

std::optional<MoveDirection> KeyboardInputDetector::DirectionOf(const KeyQuery& isHeld) {
    std::optional<MoveDirection> result;
    for (const Binding& binding : kBindings) {
        if (isHeld(binding.letter) || isHeld(binding.arrow)) result = binding.direction;
    }
    return result;
}

}  // namespace Ruskel
