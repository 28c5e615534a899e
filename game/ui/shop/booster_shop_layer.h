#pragma once
// The shop's booster page: one row per booster (in the booster service's order) with its level and
// upgrade cost. An upgrade spends the cost in coins and raises the booster's level; too few coins show
// "You don't have enough coin" and, once that box is closed, the coin page.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/analytics/analytics_manager.h"
#include "game/services/booster_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class BoosterShopItem;
class IShopDialog;

class BoosterShopLayer : public Engine::Component {
public:
    std::vector<BoosterShopItem*> items;  // layout

protected:
    void Awake() override;

private:
    void Initialize();
    void Upgrade(std::size_t row, const std::shared_ptr<IBoosterInfo>& info);

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<IBoosterManager> boosterManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    IShopDialog* shopDialog_ = nullptr;
    bool initialized_ = false;
};

}  // namespace Ruskel
