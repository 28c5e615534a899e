/*
 * Answers price and dialog questions from a configuration parsed once at start-up: Start waits for
 * the remote configuration service, then fills config_ from the packaged text, and the queries
 * read it unchanged.
 */
#include "game/services/default_game_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/services/config_source.h"

namespace Ruskel {

DefaultGameManager::DefaultGameManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager)
    : remoteConfigManager_(std::move(remoteConfigManager)) {
    if (!remoteConfigManager_) throw std::invalid_argument("DefaultGameManager: the remote config service is null");
}

Engine::Task<bool> DefaultGameManager::Initialize() {
    if (!initializer_.Valid()) initializer_ = Start();
    return initializer_;
}

Engine::Task<bool> DefaultGameManager::Start() {
    co_await remoteConfigManager_->Initialize();
    config_ = ParseGameManagerConfig(LoadPackagedConfig(ConfigPath), std::string(ConfigPath));
    co_return true;
}

int DefaultGameManager::GetContinuePrice(int level) const {
    int price = 0;
    // The steps may come in any order, since the highest price among those reached wins: with
    // level 1 at 10 and level 5 at 30, level 4 costs 10 and level 7 costs 30.
    for (const PriceConfig& step : config_.continueDialog.prices) {
        if (step.level <= level) price = std::max(price, step.value);
    }
    return price;
}

bool DefaultGameManager::ShouldShowRateDialog(int level) const {
    const std::vector<int>& levels = config_.rateDialog.levels;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace Ruskel
