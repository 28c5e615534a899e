#pragma once
// A sound id: a value of the game's own enum of sounds, which the framework does not know. Any enum value
// converts to it, so callers write audioManager.PlaySound(Audio::Tap).
#include <compare>
#include <type_traits>

namespace Ovra {

class AudioId {
public:
    constexpr explicit AudioId(int value) : value_(value) {}
    template <class E>
        requires std::is_enum_v<E>
    constexpr AudioId(E id) : value_(static_cast<int>(id)) {}  // NOLINT(google-explicit-constructor)

    constexpr int Value() const { return value_; }
    constexpr auto operator<=>(const AudioId&) const = default;

private:
    int value_;
};

}  // namespace Ovra
