/*
 * Tracks tutorial progress in two separate ways: stored flags, one per TutorialType, and steps
 * looked up by level number. Start loads the flags first and then the steps; until it has run,
 * flags read false and levels have no steps.
 */
#include "game/services/default_tutorial_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/services/config_source.h"

namespace Ruskel {
namespace {

// Both flag methods call this first, so an unknown type throws before the record is touched.
std::string_view FlagKey(TutorialType type) {
    const auto key = Engine::EnumToName(type, kTutorialFlagKeys);
    if (!key) throw std::invalid_argument("Unknown tutorial type: " + std::to_string(static_cast<int>(type)));
    return *key;
}

}  // namespace

DefaultTutorialManager::DefaultTutorialManager(std::shared_ptr<Ovra::IDataManager> dataManager)
    : dataManager_(std::move(dataManager)) {
    if (!dataManager_) throw std::invalid_argument("DefaultTutorialManager: the data service is null");
}

Engine::Task<bool> DefaultTutorialManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultTutorialManager::Start() {
    co_await dataManager_->Initialize();
    data_ = dataManager_->Get(Data::Key, Data{});
    config_ = ParseTutorialConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));
    co_return true;
}

bool DefaultTutorialManager::IsCompletedTutorial(TutorialType type) const {
    const std::string_view key = FlagKey(type);
    const auto flag = std::find_if(data_.tutorial.begin(), data_.tutorial.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    return flag != data_.tutorial.end() && flag->second;
}

void DefaultTutorialManager::CompleteTutorial(TutorialType type) {
    const std::string_view key = FlagKey(type);
    auto flag = std::find_if(data_.tutorial.begin(), data_.tutorial.end(),
                             [key](const auto& entry) { return entry.first == key; });
    if (flag == data_.tutorial.end()) {
        data_.tutorial.emplace_back(std::string(key), true);
    } else {
        flag->second = true;
    }
    // Also saves when the flag was already true.
    dataManager_->Set(Data::Key, data_);
}

std::vector<std::string> DefaultTutorialManager::GetInGameTutorial(int level) const {
    // A completed level and a level without an entry both answer an empty list.
    if (completedInGame_.contains(level)) return {};
    // Names are compared whole: level 3 finds "level_3" but not "level_03".
    const std::string key = "level_" + std::to_string(level);
    for (const auto& [name, steps] : config_.levels) {
        if (name == key) return steps;
    }
    return {};
}

// Completing a level again changes nothing, and the number is not checked against the configured
// levels.
void DefaultTutorialManager::CompleteInGameTutorial(int level) { completedInGame_.insert(level); }

}  // namespace Ruskel
