#pragma once
// The energy, chest, mission and notification services with everything they stand on, over one data
// service (a real SQLite store, ":memory:" or a file), a wall clock the test moves, a scripted random
// source and the platform's local notifications.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/resources.h"
#include "engine/notify/local_notifications.h"
#include "engine/tasks/completed_task.h"
#include "framework/analytics/analytics_manager.h"
#include "game/services/default_booster_manager.h"
#include "game/services/default_chest_manager.h"
#include "game/services/default_data_manager.h"
#include "game/services/default_energy_manager.h"
#include "game/services/default_logger_manager.h"
#include "game/services/default_mission_manager.h"
#include "game/services/default_notification_manager.h"
#include "game/services/default_skin_manager.h"
#include "game/services/default_store_manager.h"
#include "game/services/default_time_manager.h"
#include "game/common/math_utils.h"
#include "tests/game/services/services_test_support.h"

namespace Ruskel::Testing {

// 2023-11-14 22:13:20 UTC.
inline constexpr std::int64_t kT0 = 1'700'000'000;
inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kDay = 24 * kHour;

// Answers the scripted numbers in order (then the lower bound), and records every range asked for.
class ScriptedRandom {
public:
    void Push(std::initializer_list<std::int64_t> values) { answers.insert(answers.end(), values); }
    MathUtils::RandomRange Source() {
        return [this](std::int64_t lo, std::int64_t hi) {
            asked.emplace_back(lo, hi);
            if (answers.empty()) return lo;
            const std::int64_t value = answers.front();
            answers.pop_front();
            return value;
        };
    }

    std::deque<std::int64_t> answers;
    std::vector<std::pair<std::int64_t, std::int64_t>> asked;
};

// An analytics service that is ready at once and records nothing (the notifications only wait for it).
class SilentAnalytics final : public Ovra::IAnalyticsManager {
public:
    void PushScreen(const std::string&) override {}
    void PopScreen() override {}
    void PopAllScreens() override {}
    void LogEvent(const std::string&) override {}
    void LogEvent(const Ovra::IAnalyticsEvent&) override {}
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}
};

// The packaged text of "Configs/<name>", read before a test moves the resource root.
inline std::string PackagedText(const std::string& name) {
    const std::optional<std::string> text = Engine::Resources::LoadText("Configs/" + name);
    if (!text) throw std::runtime_error("missing packaged Configs/" + name);
    return *text;
}

struct MetaServices {
    explicit MetaServices(const std::string& path = ":memory:", std::int64_t now = kT0, std::int64_t offset = 0)
        : clock(std::make_shared<FixedWallClock>(now, offset)),
          time(std::make_shared<DefaultTimeManager>(clock)),
          data(std::make_shared<DefaultDataManager>(path)),
          remote(std::make_shared<FakeRemoteConfigManager>()),
          boosters(std::make_shared<DefaultBoosterManager>(data, remote)),
          skins(std::make_shared<DefaultSkinManager>(data, remote, boosters)),
          store(std::make_shared<DefaultStoreManager>(data)),
          platform(std::make_shared<Engine::LocalNotifications>(data->Store(), [c = clock] { return c->seconds; })),
          notifications(std::make_shared<DefaultNotificationManager>(std::make_shared<SilentAnalytics>(), data, remote,
                                                                     platform, random.Source())),
          energy(std::make_shared<DefaultEnergyManager>(data, remote, boosters, time)),
          chests(std::make_shared<DefaultChestManager>(data, remote, notifications, skins, store, time,
                                                       random.Source())),
          logger(std::make_shared<DefaultLoggerManager>()),
          missions(std::make_shared<DefaultMissionManger>(data, remote, time, logger, store, random.Source())) {}

    // Starts every service and answers whether all reported true.
    bool Start() {
        bool ok = true;
        for (Ovra::IService* service : std::initializer_list<Ovra::IService*>{
                 boosters.get(), skins.get(), store.get(), notifications.get(), energy.get(), chests.get(),
                 logger.get(), missions.get()}) {
            ok = Ready(service->Initialize()) && ok;
        }
        return ok;
    }

    // The stored text under the key, nullopt when nothing is stored.
    std::optional<std::string> Stored(const std::string& key) { return data->Store().Get(key); }

    ScriptedRandom random;
    std::shared_ptr<FixedWallClock> clock;
    std::shared_ptr<DefaultTimeManager> time;
    std::shared_ptr<DefaultDataManager> data;
    std::shared_ptr<FakeRemoteConfigManager> remote;
    std::shared_ptr<DefaultBoosterManager> boosters;
    std::shared_ptr<DefaultSkinManager> skins;
    std::shared_ptr<DefaultStoreManager> store;
    std::shared_ptr<Engine::LocalNotifications> platform;
    std::shared_ptr<DefaultNotificationManager> notifications;
    std::shared_ptr<DefaultEnergyManager> energy;
    std::shared_ptr<DefaultChestManager> chests;
    std::shared_ptr<DefaultLoggerManager> logger;
    std::shared_ptr<DefaultMissionManger> missions;
};

}  // namespace Ruskel::Testing
