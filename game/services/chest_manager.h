#pragma once
// The chests: their configured list, the weighted draw of an opened chest's reward, and the free chest's
// cooldown. The service grants nothing itself; the dialog that shows a reward adds it to the balance.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/service.h"
#include "game/services/chest_config.h"
#include "game/services/reward_item.h"

namespace Ruskel {

struct IChestManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IChestManager";

    // The configured list itself, in display order.
    virtual const std::vector<Chest>& GetChests() const = 0;
    // Draws anew on every call; none for a "character" reward (nothing is granted for it).
    virtual std::optional<RewardItem> ReceiveReward(const Chest& chest) = 0;
    // Seconds until the free chest is available: 0 or less means it is available now.
    virtual std::int64_t GetRemainingTimeFreeChest() const = 0;
    // Starts the free chest's cooldown now and schedules the chest notification for its end. The screens
    // check first that the free chest is available.
    virtual void ReceiveFreeChest() = 0;
    // Moves the time the free chest was last taken by `seconds` (negative: the next one comes sooner).
    virtual void UpdateFreeChestTime(std::int64_t seconds) = 0;
};

}  // namespace Ruskel
