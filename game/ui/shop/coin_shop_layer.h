#pragma once
// The shop's coin page: its first row gives the free item's coins for watching a rewarded ad.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/tasks/task.h"
#include "framework/analytics/analytics_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/store_manager.h"

namespace Ruskel {

class CoinShopItem;
class IShopDialog;

class CoinShopLayer : public Engine::Component {
public:
    static constexpr const char* FreeCoinName = "Free Coin";
    std::vector<CoinShopItem*> items;  // layout

protected:
    void Awake() override;

private:
    void Initialize();
    void OnFreeCoinPressed();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    IShopDialog* shopDialog_ = nullptr;
    bool initialized_ = false;
};

}  // namespace Ruskel
