#pragma once
#include <memory>

#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/level_config.h"
#include "game/services/level_data.h"
#include "game/services/level_manager.h"

namespace Ruskel {

// The level table comes from the remote value "level_config" (the packaged "Configs/level_config" when
// that one is broken); the progress is kept under "level_data" and written after every change.
//
// Completing the last unlocked level stores an entry for the next one even past `max_level`: it does not
// count while `max_level` stays, and it is there as soon as a larger table raises `max_level`, so a
// player who finished every level finds the new ones open.
class DefaultLevelManager final : public ILevelManager {
public:
    using Config = LevelConfig;
    using Data = LevelProgressData;
    static constexpr std::string_view ConfigKey = "level_config";
    static constexpr std::string_view PackagedConfigPath = "Configs/level_config";

    struct State;

    // A view of an unlocked level. Its setters write the stored entry and save, when the value changes.
    class LevelInfo final : public ILevelInfo {
    public:
        LevelInfo(std::shared_ptr<State> state, int level);
        int Level() const override { return level_; }
        bool IsUnlocked() const override { return true; }
        int Stars() const override;
        bool IsRewarded() const override;
        void SetStars(int stars);
        void SetRewarded(bool rewarded);

    private:
        std::shared_ptr<State> state_;
        int level_;
    };

    // A view of a level that is not unlocked: no stars, not rewarded.
    class NullLevelInfo final : public ILevelInfo {
    public:
        explicit NullLevelInfo(int level) : level_(level) {}
        int Level() const override { return level_; }
        bool IsUnlocked() const override { return false; }
        int Stars() const override { return 0; }
        bool IsRewarded() const override { return false; }

    private:
        int level_;
    };

    DefaultLevelManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                        std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager);

    int MaxLevel() const override;
    int UnlockedLevels() const override;
    std::shared_ptr<ILevelInfo> GetLevelInfo(int level) const override;
    // No level has rewards in this game: an empty list.
    std::vector<RewardItem> GetLevelRewards(int level) const override;
    // A level that is not unlocked (or negative) changes nothing.
    void CompleteLevel(int level, int stars) override;

    // Faults with ConfigError when neither the remote nor the packaged level table validates.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    Engine::Task<bool> Start();

    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<State> state_;
    Engine::Task<bool> initializer_;
    // Until start-up: one level.
    Config config_{.max_level = 1, .rewards = {}};
};

// What the views share with their service.
struct DefaultLevelManager::State {
    std::shared_ptr<Ovra::IDataManager> dataManager;
    Data data;
    void Save() { dataManager->Set(Data::Key, data); }
};

}  // namespace Ruskel
