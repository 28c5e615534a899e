#pragma once
// The notification state stored under "notification_manager":
// {"enabled":true,"identifierDictionary":{"Chest":3}} (ids keyed by the kinds' member names).
#include <map>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "game/services/notify_type.h"

namespace Ruskel {

struct NotificationData {
    static constexpr std::string_view Key = "notification_manager";

    // Notifications are scheduled only while true.
    bool enabled = true;
    // The platform id of the last notification sent for each kind.
    std::map<NotifyType, int> identifierDictionary;
};

void to_json(Engine::Json& json, const NotificationData& data);
// A field of the wrong type keeps its default; an entry with an unknown kind or a non-integer id is dropped.
void from_json(const Engine::Json& json, NotificationData& data);

}  // namespace Ruskel
