#pragma once
// The three boosters with their upgrade levels; the world reads their values (shield time, coin spawn
// rate), the shop upgrades them.
#include <memory>
#include <span>
#include <string_view>

#include "framework/observer_manager.h"
#include "framework/service.h"
#include "game/services/booster.h"
#include "game/services/booster_info.h"
#include "game/services/booster_observer.h"

namespace Ruskel {

struct IBoosterManager : virtual Ovra::IService, virtual Ovra::IObserverManager<BoosterObserver> {
    static constexpr std::string_view ServiceName = "IBoosterManager";

    // ShieldTime, CoinBonus, CoinAddicted: the shop's row order.
    virtual std::span<const Booster> AllBoosters() const = 0;
    // A new view on every call; views of one booster share its state. Throws std::invalid_argument for a
    // value outside Booster.
    virtual std::shared_ptr<IBoosterInfo> GetInfo(Booster booster) const = 0;
};

}  // namespace Ruskel
