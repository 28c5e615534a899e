#pragma once
#include <memory>
#include <span>

#include "framework/data_manager.h"
#include "framework/observer_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/booster_config.h"
#include "game/services/booster_data.h"
#include "game/services/booster_manager.h"

namespace Ruskel {

// The table comes from the remote value "booster_config" (the packaged "Configs/booster_config" when that
// one is broken); the levels are kept under "booster_data" and written after every change.
class DefaultBoosterManager final : public IBoosterManager, public Ovra::ObserverManager<BoosterObserver> {
public:
    using Config = BoosterManagerConfig;
    using Data = BoosterManagerData;
    static constexpr std::string_view ConfigKey = "booster_config";
    static constexpr std::string_view PackagedConfigPath = "Configs/booster_config";

    struct State;

    // A view over one booster and its table entry.
    class DefaultBoosterInfo final : public IBoosterInfo {
    public:
        DefaultBoosterInfo(std::shared_ptr<State> state, Booster booster);
        std::string Name() const override;
        std::string Description() const override;
        int Level() const override;
        // Stores the level and saves; the observers hear of a change. Levels above MaxLevel() are kept
        // (they read as the top level). Throws std::invalid_argument for a negative level.
        void SetLevel(int level) override;
        int MaxLevel() const override;
        int Cost() const override;
        double Value() const override;
        std::string FormatDescription(double value) const override;

    private:
        const BoosterConfig& Entry() const;
        std::shared_ptr<State> state_;
        Booster booster_;
    };

    DefaultBoosterManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                          std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager);
    ~DefaultBoosterManager() override;

    std::span<const Booster> AllBoosters() const override { return kAllBoosters; }
    // Asked only after start-up (it throws std::logic_error before).
    std::shared_ptr<IBoosterInfo> GetInfo(Booster booster) const override;

    // Faults with ConfigError when neither the remote nor the packaged table validates.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    Engine::Task<bool> Start();

    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<State> state_;
    Engine::Task<bool> initializer_;
};

// What the views share with their service.
struct DefaultBoosterManager::State {
    std::shared_ptr<Ovra::IDataManager> dataManager;
    Config config;
    bool loaded = false;
    Data data;
    // Null once the service is gone.
    DefaultBoosterManager* owner = nullptr;
};

}  // namespace Ruskel
