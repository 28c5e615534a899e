#pragma once
// LevelObserver: what the level view reports to the level screen. Each member is optional and called
// only when set.
#include <functional>

namespace Ruskel {

struct LevelObserver {
    std::function<void()> CoinCollected;    // a coin was picked up
    std::function<void()> LevelCompleting;  // the exit was reached; LevelCompleted follows after the end delay
    std::function<void()> LevelCompleted;
    std::function<void()> LevelFailing;     // a hit ended the attempt; LevelFailed follows after the end delay
    std::function<void()> LevelFailed;
};

}  // namespace Ruskel
