#pragma once
// A notification channel: the category under which the platform shows an app's notifications, with the
// settings the user sees for it.
#include <string>

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The platform's importance level; 3 is its default level.
    int importance = 3;
    bool showBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

}  // namespace Engine
