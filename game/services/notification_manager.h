#pragma once
// The game's local notifications: one pending notification per kind, a title and a text from the
// configuration, and an optional reward for opening the game from it.
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/service.h"
#include "game/services/notify_type.h"
#include "game/services/reward_item.h"

namespace Ruskel {

struct INotificationManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "INotificationManager";

    virtual bool Enabled() const = 0;
    // Stored when it changes; switching off cancels nothing already scheduled.
    virtual void SetEnabled(bool enabled) = 0;
    // When this run was opened from one of the game's notifications whose kind carries a reward, calls
    // `callback` with it; the caller grants it. One opening answers at most once.
    virtual void OnApplicationOpened(std::function<void(const RewardItem&)> callback) = 0;
    // Clears the kinds' delivered notifications from the tray.
    virtual void RemoveDeliveredNotifications() = 0;
    // Schedules the kind's notification `time` seconds from now, replacing its pending one.
    virtual void Notify(NotifyType type, std::int64_t time) = 0;
};

}  // namespace Ruskel
