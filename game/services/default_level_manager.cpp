/*
 * Keeps the player's level progress and decides which levels are open. Start waits for the data
 * and remote configuration services, then loads the level table and the stored progress. That
 * progress lives in a State object shared by the manager and the LevelInfo views it hands out, so
 * a change made through either is seen by both and saved at once, and a view stays usable after
 * the manager is gone.
 */
#include "game/services/default_level_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/services/config_source.h"

namespace Ruskel {

DefaultLevelManager::LevelInfo::LevelInfo(std::shared_ptr<State> state, int level)
    : state_(std::move(state)), level_(level) {}

int DefaultLevelManager::LevelInfo::Stars() const { return state_->data.levels.at(level_).stars; }

bool DefaultLevelManager::LevelInfo::IsRewarded() const { return state_->data.levels.at(level_).rewarded; }

void DefaultLevelManager::LevelInfo::SetStars(int stars) {
    LevelData& entry = state_->data.levels.at(level_);
    if (entry.stars == stars) return;
    entry.stars = stars;
    state_->Save();
}

void DefaultLevelManager::LevelInfo::SetRewarded(bool rewarded) {
    LevelData& entry = state_->data.levels.at(level_);
    if (entry.rewarded == rewarded) return;
    entry.rewarded = rewarded;
    state_->Save();
}

DefaultLevelManager::DefaultLevelManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                         std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager)
    : remoteConfigManager_(std::move(remoteConfigManager)), state_(std::make_shared<State>()) {
    if (!dataManager) throw std::invalid_argument("DefaultLevelManager: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultLevelManager: the remote config service is null");
    state_->dataManager = std::move(dataManager);
}

Engine::Task<bool> DefaultLevelManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultLevelManager::Start() {
    co_await state_->dataManager->Initialize();
    co_await remoteConfigManager_->Initialize();
    config_ = LoadRemoteConfig(*remoteConfigManager_, ConfigKey, PackagedConfigPath, ParseLevelConfig);
    state_->data = state_->dataManager->Get(Data::Key, Data{});
    co_return true;
}

int DefaultLevelManager::MaxLevel() const { return config_.max_level; }

// The stored list can run one entry past the table, so the count is capped: 11 entries with a
// max_level of 10 give 10. The comparison is made in long long so that the cast to int comes after
// the cap.
int DefaultLevelManager::UnlockedLevels() const {
    const auto stored = static_cast<long long>(state_->data.levels.size());
    return static_cast<int>(std::min<long long>(stored, config_.max_level));
}

std::shared_ptr<ILevelInfo> DefaultLevelManager::GetLevelInfo(int level) const {
    if (level >= 0 && level < UnlockedLevels()) return std::make_shared<LevelInfo>(state_, level);
    return std::make_shared<NullLevelInfo>(level);
}

std::vector<RewardItem> DefaultLevelManager::GetLevelRewards(int /*level*/) const { return {}; }

void DefaultLevelManager::CompleteLevel(int level, int stars) {
    if (level < 0 || level >= UnlockedLevels()) return;
    std::vector<LevelData>& levels = state_->data.levels;
    bool changed = false;
    // A replay can raise the stars but not lower them: 2 after 3 keeps 3.
    if (stars > levels[static_cast<std::size_t>(level)].stars) {
        levels[static_cast<std::size_t>(level)].stars = stars;
        changed = true;
    }
    // Only the last stored entry opens another. With 3 entries, completing level 2 adds a fourth,
    // while replaying level 0 adds none.
    if (static_cast<std::size_t>(level) + 1 == levels.size()) {
        levels.push_back(LevelData{});
        changed = true;
    }
    if (changed) state_->Save();
}

}  // namespace Ruskel
