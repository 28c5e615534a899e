#include "game/services/default_mission_manager.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/json.h"
#include "engine/log/log.h"
#include "game/services/config_source.h"

namespace Ruskel {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

}  // namespace

DefaultMissionManger::DefaultMissionManger(std::shared_ptr<Ovra::IDataManager> dataManager,
                                           std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                           std::shared_ptr<ITimeManager> timeManager,
                                           std::shared_ptr<ILoggerManager> loggerManager,
                                           std::shared_ptr<IStoreManager> storeManager,
                                           MathUtils::RandomRange random)
    : dataManager_(std::move(dataManager)),
      remoteConfigManager_(std::move(remoteConfigManager)),
      timeManager_(std::move(timeManager)),
      loggerManager_(std::move(loggerManager)),
      storeManager_(std::move(storeManager)),
      random_(std::move(random)) {
    if (!dataManager_) throw std::invalid_argument("DefaultMissionManger: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultMissionManger: the remote config service is null");
    if (!timeManager_) throw std::invalid_argument("DefaultMissionManger: the time service is null");
    if (!loggerManager_) throw std::invalid_argument("DefaultMissionManger: the game-event log is null");
    if (!storeManager_) throw std::invalid_argument("DefaultMissionManger: the store service is null");
    if (!random_) throw std::invalid_argument("DefaultMissionManger: the random source is null");
}

bool DefaultMissionManger::IsNewDay(std::int64_t stored, std::int64_t today) {
    // Written so that no stored value, however far off, overflows the subtraction.
    return today >= std::numeric_limits<std::int64_t>::min() + kDay && stored <= today - kDay;
}

Engine::Task<bool> DefaultMissionManger::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultMissionManger::Start() {
    co_await dataManager_->Initialize();
    co_await remoteConfigManager_->Initialize();
    co_await timeManager_->Initialize();
    co_await loggerManager_->Initialize();
    co_await storeManager_->Initialize();
    config_ = ParseMissionConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));

    // One reading of the clock for the whole decision.
    const std::int64_t today = timeManager_->DateNow();
    // A stored day after today (the clock was set back) stays as stored: the mission stays current until
    // the clock passes that day, so moving the clock back and forth never draws two missions on one day.
    // No readable date means nothing says which day the stored mission belongs to: a new one is drawn.
    constexpr std::int64_t kNoDate = std::numeric_limits<std::int64_t>::min();
    const std::int64_t storedDate = dataManager_->Get<std::int64_t>(LastMissionDateKey, kNoDate);
    const std::optional<std::int64_t> stored =
        storedDate == kNoDate ? std::nullopt : std::optional<std::int64_t>(storedDate);
    missionDate_ = stored.value_or(today);
    if (!stored || IsNewDay(*stored, today) || !LoadStoredMission()) DrawMission(today);

    handle_.Bind(*loggerManager_).AddObserver(LoggerObserver{
        .OnLogged = [this](const std::string& name, int amount) { OnLogged(name, amount); },
    });
    co_return true;
}

bool DefaultMissionManger::LoadStoredMission() {
    const std::string text = dataManager_->Get<std::string>(Mission::Key, "");
    if (text.empty()) return false;
    const std::optional<Engine::Json> json = Engine::ParseJson(text);
    if (!json || !json->is_object()) {
        const std::string aside = dataManager_->KeepAside(Mission::Key);
        // Quoted and escaped: the stored bytes may hold anything, control characters included.
        const std::string quoted = Engine::Json(text).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
        Engine::Log::Warning("The stored mission is not a mission (" + quoted + "); it was kept under \"" + aside +
                             "\" and a new one is drawn");
        return false;
    }
    Mission mission;
    const int unreadableBefore = Ovra::Internal::UnreadableFieldCount();
    from_json(*json, mission);
    if (Ovra::Internal::UnreadableFieldCount() != unreadableBefore) {
        const std::string copy = dataManager_->KeepCopy(Mission::Key);
        Engine::Log::Warning("The stored mission was read in part; its text was kept under \"" + copy + "\"");
    }
    if (mission.tasks.empty()) {
        Engine::Log::Warning("The stored mission has no task; a new one is drawn");
        return false;
    }
    mission_ = std::move(mission);
    return true;
}

void DefaultMissionManger::DrawMission(std::int64_t today) {
    std::vector<std::size_t> left(config_.missionTasks.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;

    Mission mission;
    // The configuration holds at least three tasks (checked when it was read).
    for (std::size_t n = 0; n < TasksPerMission && !left.empty(); ++n) {
        const auto last = static_cast<std::int64_t>(left.size()) - 1;
        const auto r = static_cast<std::size_t>(std::clamp<std::int64_t>(random_(0, last), 0, last));
        const MissionTaskInfo& info = config_.missionTasks[left[r]];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(r));
        mission.tasks.push_back(MissionTask{info.name, info.action, info.value, 0, info.rewards, false});
    }
    mission.rewards = config_.allCompletedRewards;
    mission_ = std::move(mission);
    missionDate_ = today;
    // Both keys or neither: a kill in between must not leave the old mission under the new date.
    Ovra::DataTransaction transaction(*dataManager_);
    dataManager_->Set(LastMissionDateKey, today);
    Save();
}

void DefaultMissionManger::OnLogged(const std::string& name, int amount) {
    bool matched = false;
    for (MissionTask& task : mission_.tasks) {
        if (task.action != name) continue;
        task.progress = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{task.progress} + amount, INT_MIN, INT_MAX));
        matched = true;
    }
    if (matched) Save();
}

void DefaultMissionManger::ClaimMissionTaskReward(std::size_t taskIndex) {
    if (taskIndex >= mission_.tasks.size()) {
        throw std::out_of_range("The mission has no task " + std::to_string(taskIndex));
    }
    MissionTask& task = mission_.tasks[taskIndex];
    task.claimed = true;
    task.progress = task.value;
    Save();
}

void DefaultMissionManger::ClaimCurrentMissionReward() {
    mission_.claimed = true;
    Save();
}

void DefaultMissionManger::Save() {
    // The mission's own JSON text, stored as a string.
    const std::string text = Engine::DumpJson(Engine::Json(mission_));
    dataManager_->Set(Mission::Key, text);
}

void DefaultMissionManger::Destroy() { handle_.Clear(); }

}  // namespace Ruskel
