/*
 * Draws chest rewards by weight and keeps the cooldown of the free chest. A draw works from the
 * chest passed in and the loaded coin table and stores nothing, so crediting the item is left to
 * the caller. The cooldown rests on one stored time, the start of the running period, from which
 * the remaining time is worked out on request. Initialize has to finish first, as it loads both
 * the configuration and that time.
 */
#include "game/services/default_chest_manager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/services/config_source.h"

namespace Ruskel {
namespace {

// The weighted pick, kept inside the list whatever the source answers.
std::size_t Pick(const std::vector<int>& weights, const MathUtils::RandomRange& random) {
    // The list must not be empty: the upper bound would be -1, below the lower one, which
    // std::clamp does not allow. Both calls in ReceiveReward come after a check for that.
    const int index = MathUtils::GetRandomIndexWithWeight(weights, random);
    return static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(weights.size()) - 1));
}

}  // namespace

DefaultChestManager::DefaultChestManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                         std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                         std::shared_ptr<INotificationManager> notificationManager,
                                         std::shared_ptr<ISkinManager> skinManager,
                                         std::shared_ptr<IStoreManager> storeManager,
                                         std::shared_ptr<ITimeManager> timeManager,
                                         MathUtils::RandomRange random)
    : dataManager_(std::move(dataManager)),
      remoteConfigManager_(std::move(remoteConfigManager)),
      notificationManager_(std::move(notificationManager)),
      skinManager_(std::move(skinManager)),
      storeManager_(std::move(storeManager)),
      timeManager_(std::move(timeManager)),
      random_(std::move(random)) {
    if (!dataManager_) throw std::invalid_argument("DefaultChestManager: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultChestManager: the remote config service is null");
    if (!notificationManager_) throw std::invalid_argument("DefaultChestManager: the notification service is null");
    if (!skinManager_) throw std::invalid_argument("DefaultChestManager: the skin service is null");
    if (!storeManager_) throw std::invalid_argument("DefaultChestManager: the store service is null");
    if (!timeManager_) throw std::invalid_argument("DefaultChestManager: the time service is null");
    if (!random_) throw std::invalid_argument("DefaultChestManager: the random source is null");
}

Engine::Task<bool> DefaultChestManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultChestManager::Start() {
    co_await remoteConfigManager_->Initialize();
    co_await dataManager_->Initialize();
    co_await storeManager_->Initialize();
    co_await skinManager_->Initialize();
    co_await notificationManager_->Initialize();
    // A configuration that does not parse throws here, which faults the task before the stored
    // time is read.
    config_ = ParseChestConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));
    // A time in the future (the clock was set back) is kept as stored: the chest waits until the clock
    // passes it, and putting the clock right brings the old schedule back.
    lastFreeChestTime_ = dataManager_->Get<std::int64_t>(LastFreeChestTimeKey, 0);
    co_return true;
}

void DefaultChestManager::Save() { dataManager_->Set(LastFreeChestTimeKey, lastFreeChestTime_); }

std::optional<RewardItem> DefaultChestManager::ReceiveReward(const Chest& chest) {
    if (chest.rewards.empty()) return std::nullopt;
    std::vector<int> weights;
    weights.reserve(chest.rewards.size());
    // The weights keep the order of the rewards, so the index drawn is also the index of the
    // reward.
    for (const ChestReward& reward : chest.rewards) weights.push_back(reward.ratio);
    const ChestReward& reward = chest.rewards[Pick(weights, random_)];

    if (reward.name == kCoinReward) {
        if (config_.coinRatios.empty()) return RewardItem{reward.name, reward.value};
        std::vector<int> ratios;
        ratios.reserve(config_.coinRatios.size());
        for (const CoinRatio& ratio : config_.coinRatios) ratios.push_back(ratio.ratio);
        const std::int64_t percent = config_.coinRatios[Pick(ratios, random_)].percent;
        const std::int64_t value = reward.value;
        // With value 10, max 50 and percent 25 this gives 10 + 25 * 40 / 100 = 20 coins.
        // Multiplying before dividing matters: 25 / 100 alone would truncate to 0.
        const std::int64_t coins = value + percent * (std::int64_t{reward.max} - value) / 100;
        // Held to the int range before the cast, so a large result stops at the limit instead of
        // wrapping.
        return RewardItem{reward.name, static_cast<int>(std::clamp<std::int64_t>(coins, INT_MIN, INT_MAX))};
    }
    // A character reward yields no item, so an empty answer does not tell it from a chest without
    // rewards.
    if (reward.name == kCharacterReward) return std::nullopt;
    return RewardItem{reward.name, reward.value};
}

// Taken at 1000 with a duration of 3600, the chest has 2600 seconds left at 2000 and -400 at 5000.
// Zero or less means it is due; the result is not cut off at zero. The sums saturate because a
// stored time may lie near the ends of the range.
std::int64_t DefaultChestManager::GetRemainingTimeFreeChest() const {
    return MathUtils::SaturatingAdd(MathUtils::SaturatingAdd(lastFreeChestTime_, config_.freeChestDuration), -timeManager_->Now());
}

// Starts a new period from now without looking at the remaining time, so the caller checks first
// that the chest is due.
void DefaultChestManager::ReceiveFreeChest() {
    // The time and the notification's record land together: a kill in between must not leave a chest
    // taken that nobody will be told about.
    Ovra::DataTransaction transaction(*dataManager_);
    lastFreeChestTime_ = timeManager_->Now();
    Save();
    notificationManager_->Notify(NotifyType::Chest, config_.freeChestDuration);
}

// Shifts the start of the period: a positive amount lengthens the wait, and -600 brings the chest
// ten minutes nearer. No notification is requested here.
void DefaultChestManager::UpdateFreeChestTime(std::int64_t seconds) {
    lastFreeChestTime_ = MathUtils::SaturatingAdd(lastFreeChestTime_, seconds);
    Save();
}

}  // namespace Ruskel
