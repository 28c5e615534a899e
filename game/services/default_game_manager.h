#pragma once
#include <memory>

#include "framework/remote_config_manager.h"
#include "game/services/game_manager.h"

namespace Ruskel {

// Reads "Configs/game_manager" once, at start-up (after the remote configuration is ready). Its queries
// are asked only after start-up; before it they answer from an empty configuration.
class DefaultGameManager final : public IGameManager {
public:
    using Config = GameManagerConfig;
    static constexpr std::string_view ConfigPath = "Configs/game_manager";

    explicit DefaultGameManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager);

    const ContinueDialogConfig& GetContinueDialogConfig() const override { return config_.continueDialog; }
    int GetContinuePrice(int level) const override;
    bool ShouldShowRateDialog(int level) const override;

    // The first call starts the start-up and every call answers its task. It faults with ConfigError when
    // the packaged text is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

private:
    Engine::Task<bool> Start();

    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    Engine::Task<bool> initializer_;
    Config config_;
};

}  // namespace Ruskel
