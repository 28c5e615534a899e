#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/chest_config.h"
#include "game/services/chest_manager.h"
#include "game/services/notification_manager.h"
#include "game/services/skin_manager.h"
#include "game/services/store_manager.h"
#include "game/services/time_manager.h"
#include "game/common/math_utils.h"

namespace Ruskel {

// The table comes from "Configs/chest_manager"; the time the free chest was last taken is stored alone
// under "last_free_chest_time" (Unix seconds, 0 when never). A stored time in the future (the clock was
// set back) is taken as now at start-up, so the free chest waits one cooldown, not years.
class DefaultChestManager final : public IChestManager {
public:
    using Config = ChestManagerConfig;
    static constexpr std::string_view ConfigPath = "Configs/chest_manager";
    static constexpr std::string_view LastFreeChestTimeKey = "last_free_chest_time";

    // `random` makes the weighted draws. Throws std::invalid_argument for a null argument.
    DefaultChestManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                        std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                        std::shared_ptr<INotificationManager> notificationManager,
                        std::shared_ptr<ISkinManager> skinManager, std::shared_ptr<IStoreManager> storeManager,
                        std::shared_ptr<ITimeManager> timeManager,
                        MathUtils::RandomRange random = MathUtils::DefaultRandom());

    const std::vector<Chest>& GetChests() const override { return config_.chests; }
    // Picks one of the chest's rewards by its ratio. A "coin" reward then picks a point of coinRatios by its
    // ratio and gives value + percent * (max - value) / 100 coins (the division truncating toward zero).
    // A chest whose table was not checked (built by hand, without rewards) gives none.
    std::optional<RewardItem> ReceiveReward(const Chest& chest) override;
    std::int64_t GetRemainingTimeFreeChest() const override;
    void ReceiveFreeChest() override;
    void UpdateFreeChestTime(std::int64_t seconds) override;

    // The first call starts the start-up and every call answers its task. It faults with ConfigError when
    // the configuration is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    std::int64_t LastFreeChestTime() const { return lastFreeChestTime_; }
    const Config& GetConfig() const { return config_; }

private:
    Engine::Task<bool> Start();
    void Save();

    std::shared_ptr<Ovra::IDataManager> dataManager_;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<INotificationManager> notificationManager_;
    std::shared_ptr<ISkinManager> skinManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    std::shared_ptr<ITimeManager> timeManager_;
    MathUtils::RandomRange random_;
    Engine::Task<bool> initializer_;
    Config config_;
    std::int64_t lastFreeChestTime_ = 0;
};

}  // namespace Ruskel
