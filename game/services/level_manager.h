#pragma once
// Level progress: how many levels exist, which are unlocked and each unlocked level's best stars.
// Levels are numbered from 0.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/service.h"
#include "game/services/level_info.h"
#include "game/services/reward_item.h"

namespace Ruskel {

struct ILevelManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "ILevelManager";

    virtual int MaxLevel() const = 0;
    // Between 1 and MaxLevel().
    virtual int UnlockedLevels() const = 0;
    // A new view on every call; views of one level share its stored entry.
    virtual std::shared_ptr<ILevelInfo> GetLevelInfo(int level) const = 0;
    virtual std::vector<RewardItem> GetLevelRewards(int level) const = 0;
    // Keeps the best star count and unlocks the next level when the completed one is the last unlocked.
    virtual void CompleteLevel(int level, int stars) = 0;
};

}  // namespace Ruskel
