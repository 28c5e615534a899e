#pragma once
// LocalNotifications: the platform's local-notification service on this desktop platform.
//
// Channels and sent notifications are kept in a text store (one JSON record under StoreKey),
// so ids, fire times and intents survive restarts. A notification's status comes from the clock: scheduled
// before its fire time, delivered from then on, until it is cancelled. Nothing is shown on screen, and
// nothing can be shown while the game is closed: this platform has no process that outlives the game.
//
// The notification that opened the game is handed over on the command line (OpenedNotificationIntent) and
// given out once (TakeOpenedIntent), so one opening is acted on at most once.
//
// Main thread only, like the store it writes to.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/local_notification.h"
#include "engine/notify/notification_channel.h"
#include "engine/prefs/text_store.h"

namespace Engine {

class LocalNotifications {
public:
    // The current instant in Unix seconds.
    using UnixClock = std::function<std::int64_t()>;

    // The preference key of the record.
    static constexpr std::string_view StoreKey = "engine_local_notifications";
    // The most notifications kept at once, as the platform's tray limit: a send beyond it forgets the
    // oldest delivered notification (never a scheduled one).
    static constexpr std::size_t MaxKept = 50;

    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    // Reads the record from `store` (which must outlive this object). A record that cannot be read is
    // logged, kept aside in the store and replaced by an empty one; one read only in part (channels or
    // notifications dropped) is copied to "<key>.corrupt" before the next save overwrites the rest.
    // Throws std::invalid_argument for a null clock.
    explicit LocalNotifications(TextStore& store, UnixClock clock = SystemUnixClock());

    // The system clock.
    static UnixClock SystemUnixClock();
    std::int64_t Now() const { return clock_(); }

    // Adds the channel, or replaces the one with the same id. Throws std::invalid_argument for an empty id.
    void RegisterChannel(NotificationChannel channel);
    std::optional<NotificationChannel> FindChannel(std::string_view id) const;

    // Schedules the notification on the channel and answers its id (positive, not reused by later sends,
    // also across restarts). Throws std::invalid_argument for a channel that was never registered.
    int Send(const LocalNotification& notification, std::string_view channelId);
    NotificationStatus Status(int id) const;
    // Forgets the notification (scheduled: it will not fire; delivered: it leaves the tray). An unknown id
    // does nothing.
    void Cancel(int id);
    void CancelAll();
    // Every kept notification, oldest first.
    const std::vector<Entry>& Entries() const { return entries_; }

    // The intent data of the notification that opened the game this time (none: opened normally).
    void SetOpenedIntent(std::optional<std::string> intentData);
    // The opening's intent data the first time it is asked for; none afterwards.
    std::optional<std::string> TakeOpenedIntent();

private:
    void Load();
    void Save();
    void ForgetOldestDelivered();
    const Entry* Find(int id) const;

    TextStore& store_;
    UnixClock clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::optional<std::string> openedIntent_;
};

// The command-line option that carries the intent data of the notification that opened the game.
inline constexpr std::string_view kOpenedNotificationOption = "--opened-notification=";

// The intent data given by "--opened-notification=<intent data>" among the program's arguments (the last
// one wins when it is given more than once); none when the option is absent. argv[0] is skipped.
std::optional<std::string> OpenedNotificationIntent(int argc, const char* const* argv);

}  // namespace Engine
