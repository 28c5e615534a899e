#pragma once
// Swipe: one recorded move of the player, as the replay driver feeds it to a level.
//
// A swipe either waits until the character is ready (stopped, on the grid, and the controller's cooldown
// over) or is made at a given time (seconds of simulated time since the level was built); a timed swipe
// is made as a player would make it, whether or not the character can take it then.
//
// Written form: a letter L, R, U or D (either case), optionally followed by "@" and a time in seconds:
// "R", "u", "L@2.5". A swipe list is such tokens one after another, optionally separated by spaces or
// commas: "RURD", "R U@1.5 L", "R,U,L".
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/move_direction.h"

namespace Ruskel::Replay {

struct Swipe {
    MoveDirection direction = MoveDirection::Right;
    // Seconds since the level was built; nullopt: when the character is ready.
    std::optional<double> atSeconds;

    bool operator==(const Swipe&) const = default;
};

class SwipeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Throws SwipeError naming the offending position (1-based) and text.
Swipe ParseSwipe(std::string_view token);
std::vector<Swipe> ParseSwipes(std::string_view text);

// "R", "L@2.5" (the shortest text that reads back as the same time).
std::string FormatSwipe(const Swipe& swipe);
// The tokens joined by spaces.
std::string FormatSwipes(std::span<const Swipe> swipes);

// 'L', 'R', 'U', 'D'.
char DirectionLetter(MoveDirection direction);

}  // namespace Ruskel::Replay
