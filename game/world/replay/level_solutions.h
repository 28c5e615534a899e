#pragma once
// Level solutions: the recorded swipes a level file carries, which a test replays headlessly.
//
// A level file holds them in its top-level member "solutions" (the level loader leaves it alone):
//
//   "solutions": {
//     "finish":    {"swipes": ["R", "U", "L"], "stars": 1, "coins": 2},
//     "all_stars": {"swipes": ["R", "D", "R", "U@4.5", "L"], "stars": 3, "coins": 2}
//   }
//
// - "finish" reaches the exit; "all_stars" reaches it with all three stars (kAllStars; the level tests
//   hold the shipped levels to that, the reader does not).
// - "swipes" is a list of swipes in their written form (game/world/replay/swipe.h): a letter, made when
//   the character is ready, or a letter with "@seconds", made at that time since the level was built.
// - "stars" and "coins" are what the run collects: the replay must match them exactly (coins count the
//   coin tiles; with the replay's services no dot tile turns into a coin).
// Every shipped level carries both solutions.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/replay/swipe.h"

namespace Ruskel::Replay {

struct LevelSolution {
    std::vector<Swipe> swipes;
    int stars = 0;
    int coins = 0;
};

struct LevelSolutions {
    std::optional<LevelSolution> finish;
    std::optional<LevelSolution> allStars;
};

// The stars a level holds at most, and so what "all_stars" collects.
inline constexpr int kAllStars = 3;

class SolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the "solutions" of a level file's text; a file without them answers two empty solutions.
// Throws SolutionError naming `file` and the solution when the member is malformed.
LevelSolutions ReadSolutions(std::string_view levelText, std::string_view file);

}  // namespace Ruskel::Replay
