#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/data_manager.h"
#include "framework/observer_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/booster_manager.h"
#include "game/services/energy_config.h"
#include "game/services/energy_data.h"
#include "game/services/energy_manager.h"
#include "game/services/time_manager.h"

namespace Ruskel {

// Settings from "Configs/energy_manager"; the state is kept under "energy_manager" and written after every
// change, before the observers hear of it. A refill period whose start lies in the future (the clock was
// set back) is kept as stored: the unit waits until the clock is past it, and putting the clock right
// restores the schedule, so moving the clock back and forth never gives energy early.
class DefaultEnergyManager final : public IEnergyManager, public Ovra::ObserverManager<EnergyObserver> {
public:
    using Config = EnergyManagerConfig;
    using Data = EnergyData;
    static constexpr std::string_view ConfigPath = "Configs/energy_manager";
    static constexpr int MaxEnergy = 1;

    // Throws std::invalid_argument for a null service.
    DefaultEnergyManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                         std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                         std::shared_ptr<IBoosterManager> boosterManager, std::shared_ptr<ITimeManager> timeManager);

    int GetEnergy() const override { return data_.energy; }
    int GetMaxEnergy() const override { return MaxEnergy; }
    std::int64_t GetRemainingTime() override;
    void AddEnergy(int energy) override;
    int GetRequiredEnergy(int level) const override;
    void RefillFullEnergy() override;
    int GetPriceFullEnergy() const override { return config_.priceFullEnergy; }
    // The units due are counted in one step: k periods have passed when the time since the period started
    // is more than k periods, and the period start moves on by k periods.
    void CheckRefillWhenStart() override;

    // The first call starts the start-up and every call answers its task. It faults with ConfigError when
    // the configuration is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    const Config& GetConfig() const { return config_; }

private:
    Engine::Task<bool> Start();
    // Moves a period start that lies after `now` back to `now`.
    void Add(std::int64_t energy, std::int64_t now);
    void Changed();

    std::shared_ptr<Ovra::IDataManager> dataManager_;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<ITimeManager> timeManager_;
    Engine::Task<bool> initializer_;
    Config config_;
    Data data_;
};

}  // namespace Ruskel
