#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/data_manager.h"
#include "framework/observer_handle.h"
#include "framework/remote_config_manager.h"
#include "game/services/logger_manager.h"
#include "game/services/mission_config.h"
#include "game/services/mission_manager.h"
#include "game/services/store_manager.h"
#include "game/services/time_manager.h"
#include "game/common/math_utils.h"

namespace Ruskel {

// One mission per local calendar day: drawn at the first start on a later date than the stored one (or
// when no date can be read), kept across restarts the same day and while the stored date is still ahead
// of the clock (a clock set back), advanced by game events while the game runs (a mission stays current past
// midnight until the next start), and stored after every change. The date is stored under
// "last_mission_date" as the Unix seconds of that day's local midnight; the mission under
// "current_mission" as a JSON text in a JSON string.
class DefaultMissionManger final : public IMissionManager {
public:
    using Config = MissionManagerConfig;
    static constexpr std::string_view ConfigPath = "Configs/mission_manager";
    static constexpr std::string_view LastMissionDateKey = "last_mission_date";
    static constexpr std::size_t TasksPerMission = 3;

    // `random` draws the tasks. Throws std::invalid_argument for a null argument.
    DefaultMissionManger(std::shared_ptr<Ovra::IDataManager> dataManager,
                         std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                         std::shared_ptr<ITimeManager> timeManager, std::shared_ptr<ILoggerManager> loggerManager,
                         std::shared_ptr<IStoreManager> storeManager,
                         MathUtils::RandomRange random = MathUtils::DefaultRandom());

    const Mission& GetCurrentMission() const override { return mission_; }
    void ClaimMissionTaskReward(std::size_t taskIndex) override;
    void ClaimCurrentMissionReward() override;

    // The first call starts the start-up and every call answers its task. It faults with ConfigError when
    // the configuration is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    // Ends the subscription to the game-event log.
    void Destroy() override;

    // The local midnight of the current mission's day.
    std::int64_t MissionDate() const { return missionDate_; }

    // Whether the local midnight `today` is at least one whole day (86400 s) after the local midnight
    // `stored`. A local day of 23 hours (a daylight-saving change) does not count: the mission drawn
    // on it stays one day more, so no run of the clock draws more than one mission per 24 hours.
    static bool IsNewDay(std::int64_t stored, std::int64_t today);

private:
    Engine::Task<bool> Start();
    bool LoadStoredMission();
    void DrawMission(std::int64_t today);
    void OnLogged(const std::string& name, int amount);
    void Save();

    std::shared_ptr<Ovra::IDataManager> dataManager_;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<ITimeManager> timeManager_;
    std::shared_ptr<ILoggerManager> loggerManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    MathUtils::RandomRange random_;
    Ovra::ObserverHandle handle_;
    Engine::Task<bool> initializer_;
    Config config_;
    Mission mission_;
    std::int64_t missionDate_ = 0;
};

}  // namespace Ruskel
