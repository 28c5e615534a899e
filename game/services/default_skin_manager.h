#pragma once
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/booster_manager.h"
#include "game/services/skin_config.h"
#include "game/services/skin_data.h"
#include "game/services/skin_manager.h"

namespace Ruskel {

// The table comes from the remote value "skin_config" (the packaged "Configs/skin_config" when that one
// is broken); the state is kept under "skin_data" and written after every change. The descriptions are
// made of the boosters' description formats, so the booster service starts first.
class DefaultSkinManager final : public ISkinManager {
public:
    using Config = SkinManagerConfig;
    using Data = SkinData;
    static constexpr std::string_view ConfigKey = "skin_config";
    static constexpr std::string_view PackagedConfigPath = "Configs/skin_config";

    struct State;

    // A view over one skin and its table entry; its bonuses and description are made when it is made.
    class DefaultSkinInfo final : public ISkinInfo {
    public:
        DefaultSkinInfo(std::shared_ptr<State> state, Skin skin, const IBoosterManager& boosters);
        std::string Name() const override;
        std::string Description() const override { return description_; }
        int Cost() const override;
        bool IsOwned() const override;
        // True appends the skin, false removes it; only a change saves.
        void SetOwned(bool owned) override;
        bool IsSelected() const override;
        double GetBoosterValue(Booster booster) const override;

    private:
        const SkinConfig& Entry() const;
        std::shared_ptr<State> state_;
        Skin skin_;
        std::vector<std::pair<Booster, double>> bonuses_;
        std::string description_;
    };

    DefaultSkinManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                       std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                       std::shared_ptr<IBoosterManager> boosterManager);

    Skin CurrentSkin() const override;
    // Saves only a change.
    void SetCurrentSkin(Skin skin) override;
    std::span<const Skin> AllSkins() const override { return kAllSkins; }
    // Asked only after start-up (it throws std::logic_error before).
    std::shared_ptr<ISkinInfo> GetInfo(Skin skin) const override;

    // Faults with ConfigError when neither the remote nor the packaged table validates.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    Engine::Task<bool> Start();

    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<State> state_;
    Engine::Task<bool> initializer_;
};

// What the views share with their service.
struct DefaultSkinManager::State {
    std::shared_ptr<Ovra::IDataManager> dataManager;
    Config config;
    bool loaded = false;
    Data data;
    void Save() { dataManager->Set(Data::Key, data); }
};

}  // namespace Ruskel
