#pragma once
// A local notification as the game hands it to the platform, and the states the platform reports.
#include <cstdint>
#include <string>

namespace Engine {

struct LocalNotification {
    std::string title;
    std::string text;
    // When it is due, in Unix seconds.
    std::int64_t fireTime = 0;
    // Handed back to the game when the player opens it from this notification.
    std::string intentData;
};

// The numbers are the platform's status codes.
enum class NotificationStatus : int {
    // Never sent, cancelled or forgotten.
    Unknown = 0,
    // Sent; its fire time has not come yet.
    Scheduled = 1,
    // Its fire time has passed; it sits in the notification tray until cancelled.
    Delivered = 2,
};

}  // namespace Engine
