#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/notify/local_notifications.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/data_manager.h"
#include "framework/remote_config_manager.h"
#include "game/services/notification_config.h"
#include "game/services/notification_data.h"
#include "game/services/notification_manager.h"
#include "game/common/math_utils.h"

namespace Ruskel {

// Texts from "Configs/notification_manager"; the switch and the last id of each kind are kept under
// "notification_manager". Notifications go through the platform's local-notification service on the
// channel "default_channel". Nothing acts before the start-up has finished.
class DefaultNotificationManager final : public INotificationManager {
public:
    using Config = NotificationManagerConfig;
    using Data = NotificationData;
    static constexpr std::string_view ConfigPath = "Configs/notification_manager";
    static constexpr std::string_view ChannelId = "default_channel";

    // The analytics service is only waited for at start-up. `random` draws the texts. Throws
    // std::invalid_argument for a null argument.
    DefaultNotificationManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                               std::shared_ptr<Ovra::IDataManager> dataManager,
                               std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                               std::shared_ptr<Engine::LocalNotifications> notifications,
                               MathUtils::RandomRange random = MathUtils::DefaultRandom());

    bool Enabled() const override { return data_.enabled; }
    void SetEnabled(bool enabled) override;
    // The opening's intent data must be the decimal number of a kind; anything else grants nothing.
    void OnApplicationOpened(std::function<void(const RewardItem&)> callback) override;
    void RemoveDeliveredNotifications() override;
    // Nothing while disabled. Cancels the kind's notification while it is still scheduled, then sends a
    // new one with the kind's title and one of its texts, drawn uniformly. Throws std::invalid_argument for
    // a value outside NotifyType.
    void Notify(NotifyType type, std::int64_t time) override;

    // The first call starts the start-up and every call answers its task. It faults with ConfigError when
    // the configuration is missing or does not validate.
    Engine::Task<bool> Initialize() override;
    void Destroy() override {}

    bool IsInitialized() const { return initialized_; }
    const Config& GetConfig() const { return config_; }

private:
    Engine::Task<bool> Start();
    void Save();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IDataManager> dataManager_;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager_;
    std::shared_ptr<Engine::LocalNotifications> notifications_;
    MathUtils::RandomRange random_;
    Engine::Task<bool> initializer_;
    bool initialized_ = false;
    Config config_;
    Data data_;
};

}  // namespace Ruskel
