#include "game/services/default_energy_manager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/services/config_source.h"
#include "game/common/math_utils.h"

namespace Ruskel {

DefaultEnergyManager::DefaultEnergyManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                           std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                           std::shared_ptr<IBoosterManager> boosterManager,
                                           std::shared_ptr<ITimeManager> timeManager)
    : dataManager_(std::move(dataManager)),
      remoteConfigManager_(std::move(remoteConfigManager)),
      boosterManager_(std::move(boosterManager)),
      timeManager_(std::move(timeManager)) {
    if (!dataManager_) throw std::invalid_argument("DefaultEnergyManager: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultEnergyManager: the remote config service is null");
    if (!boosterManager_) throw std::invalid_argument("DefaultEnergyManager: the booster service is null");
    if (!timeManager_) throw std::invalid_argument("DefaultEnergyManager: the time service is null");
}

Engine::Task<bool> DefaultEnergyManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultEnergyManager::Start() {
    co_await dataManager_->Initialize();
    co_await timeManager_->Initialize();
    co_await remoteConfigManager_->Initialize();
    co_await boosterManager_->Initialize();
    config_ = ParseEnergyConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));
    const std::int64_t now = timeManager_->Now();
    data_ = dataManager_->Get(Data::Key, Data{MaxEnergy, now});
    if (data_.energy > MaxEnergy) {
        Engine::Log::Warning("The stored energy " + std::to_string(data_.energy) + " is above the maximum; it reads as " +
                             std::to_string(MaxEnergy));
        data_.energy = MaxEnergy;
    }
    // Before 1970 is no time the game wrote; it reads as the earliest time, so the units are due.
    data_.lastTime = std::max<std::int64_t>(data_.lastTime, 0);
    co_return true;
}

std::int64_t DefaultEnergyManager::GetRemainingTime() {
    const std::int64_t now = timeManager_->Now();
    if (data_.energy >= MaxEnergy) return 0;
    // A stored start may lie anywhere in the range (a clock once set far ahead): held at its ends.
    return MathUtils::SaturatingAdd(MathUtils::SaturatingAdd(data_.lastTime, -now), config_.duration);
}

void DefaultEnergyManager::AddEnergy(int energy) {
    Add(energy, timeManager_->Now());
}

void DefaultEnergyManager::Add(std::int64_t energy, std::int64_t now) {
    // A refill period starts when the energy leaves the maximum.
    if (data_.energy >= MaxEnergy) data_.lastTime = now;
    data_.energy = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{data_.energy} + energy, INT_MIN, MaxEnergy));
    Changed();
}

void DefaultEnergyManager::RefillFullEnergy() {
    data_.energy = MaxEnergy;
    data_.lastTime = timeManager_->Now();
    Changed();
}

void DefaultEnergyManager::CheckRefillWhenStart() {
    const std::int64_t now = timeManager_->Now();
    std::int64_t due = 0;
    if (data_.energy < MaxEnergy) {
        // Moving the start on period by period while the remaining time is below 0 counts every k with
        // elapsed > k * period: that is (elapsed - 1) / period of them.
        const std::int64_t elapsed = now - data_.lastTime;
        const std::int64_t period = config_.duration;
        if (elapsed > period) {
            due = (elapsed - 1) / period;
            data_.lastTime += due * period;
        }
    }
    Add(std::min<std::int64_t>(due, INT_MAX), now);
}

int DefaultEnergyManager::GetRequiredEnergy(int /*level*/) const { return config_.requiredEnergy; }

void DefaultEnergyManager::Changed() {
    dataManager_->Set(Data::Key, data_);
    DispatchEvent([](const EnergyObserver& observer) {
        if (observer.OnEnergyChanged) observer.OnEnergyChanged();
    });
}

}  // namespace Ruskel
