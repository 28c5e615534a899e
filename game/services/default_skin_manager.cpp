/*
 * Serves the skin table together with the player's owned and selected skins. Start fills one State
 * object, and the service and the views that GetInfo makes share it by shared_ptr, so a change
 * made through one view is seen by the others at once. Both kinds of change, owning and selecting,
 * end in State::Save. A view keeps the State alive, so it can outlast the service.
 */
#include "game/services/default_skin_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/services/config_source.h"

namespace Ruskel {
namespace {

// Catches integers cast to Skin that kSkinNames does not list, before they reach the state or the
// table.
void CheckSkin(Skin skin) {
    if (!Engine::EnumToName(skin, kSkinNames)) {
        throw std::invalid_argument("Unknown skin: " + std::to_string(static_cast<int>(skin)));
    }
}

}  // namespace

DefaultSkinManager::DefaultSkinInfo::DefaultSkinInfo(std::shared_ptr<State> state, Skin skin,
                                                     const IBoosterManager& boosters)
    : state_(std::move(state)), skin_(skin) {
    // The line break goes in front of each bonus but the first, so two bonuses read "+A", a break,
    // "+B", with nothing trailing.
    for (const SkinBoosterConfig& bonus : Entry().boosters) {
        // The table was checked at load: every bonus names a booster.
        const Booster booster = *BoosterFromId(bonus.id);
        bonuses_.emplace_back(booster, bonus.value);
        if (!description_.empty()) description_ += "\n";
        description_ += '+';
        description_ += boosters.GetInfo(booster)->FormatDescription(bonus.value);
    }
}

const SkinConfig& DefaultSkinManager::DefaultSkinInfo::Entry() const {
    // The table was checked at load: every skin has an entry.
    return *state_->config.Find(skin_);
}

std::string DefaultSkinManager::DefaultSkinInfo::Name() const { return Entry().name; }

int DefaultSkinManager::DefaultSkinInfo::Cost() const { return Entry().cost; }

bool DefaultSkinManager::DefaultSkinInfo::IsOwned() const {
    const std::vector<Skin>& owned = state_->data.ownedSkins;
    return std::find(owned.begin(), owned.end(), skin_) != owned.end();
}

void DefaultSkinManager::DefaultSkinInfo::SetOwned(bool owned) {
    // Keeps a skin from being added twice and avoids a save that would write the same list.
    if (owned == IsOwned()) return;
    std::vector<Skin>& skins = state_->data.ownedSkins;
    if (owned) {
        skins.push_back(skin_);
    } else {
        // Takes out every copy of the skin, so a stored list with duplicates also ends up without
        // it. The selected skin is left as it is.
        skins.erase(std::remove(skins.begin(), skins.end(), skin_), skins.end());
    }
    state_->Save();
}

bool DefaultSkinManager::DefaultSkinInfo::IsSelected() const { return state_->data.currentSkin == skin_; }

// The first bonus for the booster wins; bonuses are not summed. A skin without one answers 0.0.
double DefaultSkinManager::DefaultSkinInfo::GetBoosterValue(Booster booster) const {
    for (const auto& [target, value] : bonuses_) {
        if (target == booster) return value;
    }
    return 0.0;
}

DefaultSkinManager::DefaultSkinManager(std::shared_ptr<Ovra::IDataManager> dataManager,
                                       std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager,
                                       std::shared_ptr<IBoosterManager> boosterManager)
    : remoteConfigManager_(std::move(remoteConfigManager)),
      boosterManager_(std::move(boosterManager)),
      state_(std::make_shared<State>()) {
    if (!dataManager) throw std::invalid_argument("DefaultSkinManager: the data service is null");
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultSkinManager: the remote config service is null");
    if (!boosterManager_) throw std::invalid_argument("DefaultSkinManager: the booster service is null");
    state_->dataManager = std::move(dataManager);
}

Engine::Task<bool> DefaultSkinManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultSkinManager::Start() {
    co_await state_->dataManager->Initialize();
    co_await remoteConfigManager_->Initialize();
    co_await boosterManager_->Initialize();
    state_->config = LoadRemoteConfig(*remoteConfigManager_, ConfigKey, PackagedConfigPath, ParseSkinConfig);
    state_->data = state_->dataManager->Get(Data::Key, Data{});
    // Set last: if loading the table throws, GetInfo goes on refusing, and no view looks up an
    // entry in an empty table.
    state_->loaded = true;
    co_return true;
}

Skin DefaultSkinManager::CurrentSkin() const { return state_->data.currentSkin; }

void DefaultSkinManager::SetCurrentSkin(Skin skin) {
    CheckSkin(skin);
    if (state_->data.currentSkin == skin) return;
    state_->data.currentSkin = skin;
    state_->Save();
}

std::shared_ptr<ISkinInfo> DefaultSkinManager::GetInfo(Skin skin) const {
    CheckSkin(skin);
    if (!state_->loaded) throw std::logic_error("DefaultSkinManager::GetInfo before start-up");
    // Each call builds a new view. Its bonuses and description are fixed here, while ownership and
    // selection are read from the shared state when asked.
    return std::make_shared<DefaultSkinInfo>(state_, skin, *boosterManager_);
}

}  // namespace Ruskel
