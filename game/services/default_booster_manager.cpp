/*
 * Serves the level, cost and value of the boosters from a configuration table and the player's
 * stored levels. The manager loads both once, then hands out small views that share one State with
 * it, so a level set through one view is seen by the others at once. A view may outlive the
 * manager: it still reads and saves, but no longer sends events.
 */
#include "game/services/default_booster_manager.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/services/config_source.h"
#include "game/services/description_format.h"

namespace Ruskel {

DefaultBoosterManager::DefaultBoosterInfo::DefaultBoosterInfo(std::shared_ptr<State> state, Booster booster)
    : state_(std::move(state)), booster_(booster) {}

const BoosterConfig& DefaultBoosterManager::DefaultBoosterInfo::Entry() const {
    // The table was checked at load: every booster has an entry with at least one level.
    return *state_->config.Find(booster_);
}

std::string DefaultBoosterManager::DefaultBoosterInfo::Name() const { return Entry().name; }

std::string DefaultBoosterManager::DefaultBoosterInfo::Description() const { return FormatDescription(Value()); }

int DefaultBoosterManager::DefaultBoosterInfo::Level() const { return state_->data.boosters[booster_].level; }

// Saves even when the level is unchanged, but notifies on a change alone, and after the new level
// is in place, so an observer that asks for it reads the new one.
void DefaultBoosterManager::DefaultBoosterInfo::SetLevel(int level) {
    if (level < 0) throw std::invalid_argument("A booster level cannot be negative: " + std::to_string(level));
    int& stored = state_->data.boosters[booster_].level;
    const bool changed = stored != level;
    stored = level;
    state_->dataManager->Set(Data::Key, state_->data);
    if (changed && state_->owner != nullptr) {
        const Booster booster = booster_;
        state_->owner->DispatchEvent([booster](const BoosterObserver& observer) {
            if (observer.OnUpgradedBooster) observer.OnUpgradedBooster(booster);
        });
    }
}

int DefaultBoosterManager::DefaultBoosterInfo::MaxLevel() const { return static_cast<int>(Entry().levels.size()) - 1; }

// The price of the next level: with five entries, level 2 reads entry 3, and level 4 or above
// repeats entry 4. Adding in 64 bits keeps a stored level of INT_MAX from overflowing.
int DefaultBoosterManager::DefaultBoosterInfo::Cost() const {
    const std::int64_t next = std::int64_t{Level()} + 1;
    const auto index = std::clamp<std::int64_t>(next, 0, MaxLevel());
    return Entry().levels[static_cast<std::size_t>(index)].cost;
}

// A stored level outside the table reads as the nearest end: level 9 with five entries gives the
// value of entry 4.
double DefaultBoosterManager::DefaultBoosterInfo::Value() const {
    const int index = std::clamp(Level(), 0, MaxLevel());
    return Entry().levels[static_cast<std::size_t>(index)].value;
}

std::string DefaultBoosterManager::DefaultBoosterInfo::FormatDescription(double value) const {
    return Ruskel::FormatDescription(Entry().description_format, value);
}

DefaultBoosterManager::DefaultBoosterManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                             std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager)
    : remoteConfigManager_(std::move(remoteConfigManager)), state_(std::make_shared<State>()) {
    if (!dataManager) throw std::invalid_argument("DefaultBoosterManager: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultBoosterManager: the remote config service is null");
    state_->dataManager = std::move(dataManager);
    state_->owner = this;
}

DefaultBoosterManager::~DefaultBoosterManager() { state_->owner = nullptr; }

Engine::Task<bool> DefaultBoosterManager::Initialize() {
    // A faulted start-up is kept as well: later calls answer the same task and do not try again.
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultBoosterManager::Start() {
    co_await state_->dataManager->Initialize();
    co_await remoteConfigManager_->Initialize();
    state_->config = LoadRemoteConfig(*remoteConfigManager_, ConfigKey, PackagedConfigPath, ParseBoosterConfig);
    state_->data = state_->dataManager->Get(Data::Key, Data{});
    // Set last, so a start-up that throws on the way leaves GetInfo refusing.
    state_->loaded = true;
    co_return true;
}

std::shared_ptr<IBoosterInfo> DefaultBoosterManager::GetInfo(Booster booster) const {
    // Entry() dereferences its lookup unchecked, so a value outside the enum has to be stopped
    // here.
    if (!Engine::EnumToName(booster, kBoosterNames)) {
        throw std::invalid_argument("Unknown booster: " + std::to_string(static_cast<int>(booster)));
    }
    if (!state_->loaded) throw std::logic_error("DefaultBoosterManager::GetInfo before start-up");
    return std::make_shared<DefaultBoosterInfo>(state_, booster);
}

}  // namespace Ruskel
