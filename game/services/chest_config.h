#pragma once
// The chests of "Configs/chest_manager": their prices, their weighted rewards, the spread of coin amounts
// and the free-chest cooldown.
#include <string>
#include <string_view>
#include <vector>

namespace Ruskel {

struct ChestReward {
    // "coin", "character" (no reward in this game) or a balance id.
    std::string name;
    // The amount; for "coin" the least number of coins.
    int value = 0;
    // For "coin": the most coins.
    int max = 0;
    // The weight of this reward in the draw.
    int ratio = 0;
};

struct Chest {
    // The screens pick the chest's picture by its name.
    std::string name;
    // Coins.
    int price = 0;
    std::vector<ChestReward> rewards{};
};

struct CoinRatio {
    // A point between a coin reward's `value` (0) and its `max` (100).
    int percent = 0;
    // The weight of this point in the draw.
    int ratio = 0;
};

struct ChestManagerConfig {
    // In display order.
    std::vector<Chest> chests;
    std::vector<CoinRatio> coinRatios;
    // Seconds between two free chests.
    int freeChestDuration = 0;
};

inline constexpr std::string_view kCoinReward = "coin";
inline constexpr std::string_view kCharacterReward = "character";

// Every member is required except a reward's `max`, which only a "coin" reward needs. Checked so that no
// draw can fail later: every chest has at least one reward and a positive total weight, rewards and
// amounts are at least 0, and when a chest holds a "coin" reward coinRatios is not empty, has a positive
// total weight and percents from 0 to 100. Throws ConfigError naming `source` and the field.
ChestManagerConfig ParseChestConfig(std::string_view text, std::string source);

}  // namespace Ruskel
