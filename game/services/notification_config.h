#pragma once
// The texts of "Configs/notification_manager": per kind a title, alternative texts and an optional reward.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/notify_type.h"
#include "game/services/reward_item.h"

namespace Ruskel {

struct NotificationInfo {
    std::string title;
    // At least one.
    std::vector<std::string> texts;
    // Granted when the player opens the game from this notification; none when absent or null.
    std::optional<RewardItem> reward;
};

struct NotificationManagerConfig {
    NotificationInfo chest;
    NotificationInfo energy;
    NotificationInfo inactive3;
    NotificationInfo inactive7;

    // The info of a kind; throws std::invalid_argument for a value outside NotifyType.
    const NotificationInfo& Info(NotifyType type) const;
};

// Every kind is required with a non-empty title and at least one non-empty text; a reward needs a
// non-empty name and a count of at least 1. Throws ConfigError naming `source` and the field.
NotificationManagerConfig ParseNotificationConfig(std::string_view text, std::string source);

}  // namespace Ruskel
