#pragma once
// The chests when there is no chest service: none is configured, an opened chest holds no reward, and
// the free chest is never available (its cooldown never ends).
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "game/services/chest_manager.h"

namespace Ruskel {

class NullChestManager : public IChestManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    const std::vector<Chest>& GetChests() const override { return chests_; }
    std::optional<RewardItem> ReceiveReward(const Chest& /*chest*/) override { return std::nullopt; }
    std::int64_t GetRemainingTimeFreeChest() const override { return std::numeric_limits<std::int64_t>::max(); }
    void ReceiveFreeChest() override {}
    void UpdateFreeChestTime(std::int64_t /*seconds*/) override {}

private:
    const std::vector<Chest> chests_;
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::IChestManager> {
    using type = Ruskel::NullChestManager;
};
