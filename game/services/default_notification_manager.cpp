/*
 * Schedules local notifications by kind and turns a start from one of them into that kind's
 * reward. Start loads the texts, the rewards and the saved state, and until it has finished,
 * sending, clearing and opening do nothing. Notify stores the platform id of the latest
 * notification of each kind, which later calls use to replace or clear it. The kind travels inside
 * the notification as intent data and comes back through OnApplicationOpened.
 */
#include "game/services/default_notification_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/services/config_source.h"
#include "game/common/math_utils.h"

namespace Ruskel {
namespace {

// The text is the enum's numeric value, which KindOfIntent reads back. Renumbering NotifyType
// would change the meaning of notifications that are already scheduled.
std::string IntentData(NotifyType type) { return std::to_string(static_cast<int>(type)); }

// The kind named by intent data: exactly a decimal number of a NotifyType member.
std::optional<NotifyType> KindOfIntent(std::string_view data) {
    int number = 0;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
    // Parsing stops at the first character that is not part of the number, so the end must be the
    // end of the text: "12x" is refused, as are an empty text and a number too large for int.
    if (data.empty() || error != std::errc{} || end != data.data() + data.size()) return std::nullopt;
    const auto type = static_cast<NotifyType>(number);
    // The cast accepts any int, so the name table decides whether a member with that number
    // exists.
    if (!Engine::EnumToName(type, kNotifyTypeNames)) return std::nullopt;
    return type;
}

}  // namespace

DefaultNotificationManager::DefaultNotificationManager(std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager,
                                                       std::shared_ptr<Ovra::IDataManager> dataManager,
                                                       std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                                       std::shared_ptr<Engine::LocalNotifications> notifications,
                                                       MathUtils::RandomRange random)
    : analyticsManager_(std::move(analyticsManager)),
      dataManager_(std::move(dataManager)),
      remoteConfigManager_(std::move(remoteConfigManager)),
      notifications_(std::move(notifications)),
      random_(std::move(random)) {
    if (!analyticsManager_) throw std::invalid_argument("DefaultNotificationManager: the analytics service is null");
    if (!dataManager_) throw std::invalid_argument("DefaultNotificationManager: the data service is null");
    if (!remoteConfigManager_) {
        throw std::invalid_argument("DefaultNotificationManager: the remote config service is null");
    }
    if (!notifications_) throw std::invalid_argument("DefaultNotificationManager: the notification platform is null");
    if (!random_) throw std::invalid_argument("DefaultNotificationManager: the random source is null");
}

Engine::Task<bool> DefaultNotificationManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultNotificationManager::Start() {
    co_await remoteConfigManager_->Initialize();
    co_await dataManager_->Initialize();
    co_await analyticsManager_->Initialize();
    config_ = ParseNotificationConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));
    data_ = dataManager_->Get(Data::Key, Data{});
    notifications_->RegisterChannel(Engine::NotificationChannel{
        .id = std::string(ChannelId),
        .name = "Default Channel",
        .description = "For Generic notifications",
        .importance = 3,
    });
    // Set last, so that a configuration that fails to parse leaves the guarded methods inactive.
    initialized_ = true;
    co_return true;
}

void DefaultNotificationManager::Save() { dataManager_->Set(Data::Key, data_); }

void DefaultNotificationManager::SetEnabled(bool enabled) {
    if (enabled == data_.enabled) return;
    data_.enabled = enabled;
    Save();
}

// The time is a delay counted from the platform's current time, not a point in time. An unknown
// kind throws even while notifications are disabled, because it is checked first.
void DefaultNotificationManager::Notify(NotifyType type, std::int64_t time) {
    if (!Engine::EnumToName(type, kNotifyTypeNames)) {
        throw std::invalid_argument("Unknown notification kind: " + std::to_string(static_cast<int>(type)));
    }
    if (!initialized_ || !data_.enabled) return;

    const NotificationInfo& info = config_.Info(type);
    const auto last = static_cast<std::int64_t>(info.texts.size()) - 1;
    // The clamp keeps the index valid whatever the random source returns: with three texts, a draw
    // of 5 picks index 2. The list must hold at least one text, or the upper bound would be -1.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(random_(0, last), 0, last));

    // At most one notification per kind stays pending: an earlier one still waiting is cancelled
    // before its replacement is sent, while one in another state is left alone.
    if (const auto found = data_.identifierDictionary.find(type); found != data_.identifierDictionary.end()) {
        if (notifications_->Status(found->second) == Engine::NotificationStatus::Scheduled) {
            notifications_->Cancel(found->second);
        }
    }
    const int id = notifications_->Send(
        Engine::LocalNotification{
            .title = info.title,
            .text = info.texts[index],
            .fireTime = MathUtils::SaturatingAdd(notifications_->Now(), time),
            .intentData = IntentData(type),
        },
        ChannelId);
    // Saved so that the next run can still find this notification by its kind.
    data_.identifierDictionary[type] = id;
    Save();
}

void DefaultNotificationManager::RemoveDeliveredNotifications() {
    if (!initialized_) return;
    for (const auto& [type, id] : data_.identifierDictionary) {
        // Pending notifications are left to fire, and the ids stay in the dictionary.
        if (notifications_->Status(id) == Engine::NotificationStatus::Delivered) notifications_->Cancel(id);
    }
}

void DefaultNotificationManager::OnApplicationOpened(std::function<void(const RewardItem&)> callback) {
    if (!initialized_) return;
    const std::optional<std::string> intent = notifications_->TakeOpenedIntent();
    if (!intent) return;
    const std::optional<NotifyType> type = KindOfIntent(*intent);
    if (!type) {
        Engine::Log::Warning("The game was opened from a notification with the unknown intent \"" + *intent +
                             "\"; it grants nothing");
        return;
    }
    // A kind without a reward is a normal case and ends here silently, unlike an unknown intent,
    // which is logged.
    const std::optional<RewardItem>& reward = config_.Info(*type).reward;
    if (reward && callback) callback(*reward);
}

}  // namespace Ruskel
