#pragma once
// The headless replay driver: plays a level file with a list of swipes, without a window, on real
// physics, and reports what happened.
//
// A run makes its own headless engine runtime (none may be alive), its own physics world, fixed services
// (a silent audio service that records, boosters and skin of ReplayOptions) and a level stage
// (game/world/level/level_stage.h), builds the level, and then runs frames of exactly one fixed step
// (DefaultEntityManager::kFixedStep), numbered from 1, the time of step n being n fixed steps.
//
// Swipes are fed to the controller in order, through the level's input detector:
//   - a swipe without a time waits until the character is ready: in play, stopped and on the grid (the
//     controller asks only once its cooldown has passed). It is then made: "accepted" when the character
//     dashes, "refused" when it does not (it faces that way after touching a solid body);
//   - a swipe "at t" is made in the first step at or after t in which it is the next swipe, as a player
//     would make it: "accepted", "refused" (the character cannot dash then), or "missed" when the
//     controller takes no input in that step (its cooldown, or no character in play).
// After an accepted swipe the driver notes the cell where the character comes to rest (or where it was
// last seen when the attempt ends before that), as the level file's column and row (1-based, rows
// counted from the top as the file reads).
//
// The run ends when the level view reports LevelCompleted ("completed") or LevelFailed ("failed"; no
// revive), when every swipe is used and the character has rested for idleSeconds ("unfinished"), or at
// maxSeconds ("timeout"). A level file that cannot be read ends it at once ("error", with the message).
// The same level, swipes and options give the same result, event for event.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/audio_ids.h"
#include "game/services/skin.h"
#include "game/world/replay/swipe.h"
#include "game/world/tuning/default_config_manager.h"

namespace Ruskel::Replay {

struct ReplayOptions {
    // Simulated seconds after which the run stops ("timeout").
    double maxSeconds = 600;
    // Seconds the character must rest after the last swipe before the run counts as "unfinished".
    double idleSeconds = 2;
    // Seed of the random source that decides which dot tiles become coins.
    std::uint32_t seed = 1;
    // nullopt: the packaged tuning asset.
    std::optional<DefaultConfigManager::Values> tuning;
    // What the world reads from the player's state.
    Skin skin = Skin::Rabbit;
    double shieldTime = 3;    // ShieldTime booster, seconds
    double coinAddicted = 0;  // CoinAddicted booster: the chance that a dot tile becomes a coin
};

enum class Outcome { Completed, Failed, Unfinished, Timeout, Error };
enum class SwipeResult { Accepted, Refused, Missed, Unused };

std::string_view OutcomeName(Outcome outcome);
std::string_view SwipeResultName(SwipeResult result);

// A cell of the level file: column and row, 1-based, rows counted from the top.
struct FileCell {
    int column = 0;
    int row = 0;
    bool operator==(const FileCell&) const = default;
};

struct SwipeRecord {
    Swipe swipe;
    SwipeResult result = SwipeResult::Unused;
    int step = 0;                  // the step in which it was made (0: never)
    std::optional<FileCell> cell;  // accepted swipes: where the character came to rest
    bool operator==(const SwipeRecord&) const = default;
};

// One entry of the event log: "CoinCollected", "DotCollected", "StarCollected", "LevelCompleting",
// "LevelCompleted", "LevelFailing", "LevelFailed", in the order they happened.
struct LoggedEvent {
    int step = 0;
    std::string event;
    bool operator==(const LoggedEvent&) const = default;
};

struct LoggedSound {
    int step = 0;
    Audio sound = Audio::Tap;
    bool operator==(const LoggedSound&) const = default;
};

struct ReplayResult {
    std::string level;
    Outcome outcome = Outcome::Error;
    std::string error;  // set with Outcome::Error
    int coins = 0;      // coins collected (each one a CoinCollected)
    int stars = 0;
    int dots = 0;
    int totalDots = 0;
    int steps = 0;  // steps run
    std::vector<SwipeRecord> swipes;
    std::vector<LoggedEvent> events;
    std::vector<LoggedSound> sounds;

    double Seconds() const;
};

// Seconds at the end of step n.
double StepTime(int step);

// Plays the level file text (`name` names it in the result and in messages).
ReplayResult ReplayLevel(std::string_view name, std::string_view levelText, std::span<const Swipe> swipes,
                         const ReplayOptions& options = {});
// Reads the file first; an unreadable file is an "error" result.
ReplayResult ReplayLevelFile(const std::filesystem::path& file, std::span<const Swipe> swipes,
                             const ReplayOptions& options = {});

// The result as one line of JSON:
//   {"level":..., "outcome":"completed", "coins":2, "stars":3, "dots":0, "total_dots":0, "time":4.5,
//    "swipes":[{"swipe":"R","result":"accepted","step":7,"time":0.117,"cell":[3,2]}, ...],
//    "events":[{"event":"CoinCollected","step":20,"time":0.333}, ...]}
// with "error" after "outcome" for an error; times in seconds, rounded to milliseconds; a swipe's
// "cell" is [column, row] of the level file, null when it has none.
std::string ToJson(const ReplayResult& result);

}  // namespace Ruskel::Replay
