/*
 * Turns the page's first row into the free-coin offer and handles its press. Awake resolves the
 * services, looks up how many coins the free item gives and fills the row. A press is logged, then
 * runs the rewarded ad step, which is handed the purchase as its reward. The shop is read once
 * from the ShopTabLayer beside this component, so that layer must know its dialog before this page
 * wakes.
 */
#include "game/ui/shop/coin_shop_layer.h"

#include <string>

#include "framework/service_locator.h"
#include "game/services/click_event.h"
#include "game/services/store_item_id.h"
#include "game/ui/shop/coin_shop_item.h"
#include "game/ui/shop/shop_dialog_interface.h"
#include "engine/ui/canvas.h"
#include "framework/utils.h"
#include "game/ui/dialogs/rewarded_ad_step.h"
#include "game/ui/shop/shop_tab_layer.h"

namespace Ruskel {

void CoinShopLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    adsManager_ = Ovra::ServiceLocator::Resolve<IAdsManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
    if (auto* tab = GetComponent<ShopTabLayer>()) shopDialog_ = tab->ShopDialog;
}

void CoinShopLayer::Awake() {
    Initialize();
    if (items.empty()) return;
    const ItemAmounts* gains = storeManager_->GetGains(StoreItemId::FreeCoin);
    if (gains == nullptr || gains->empty()) return;  // an unregistered item: the row stays as laid out
    int amount = 0;
    // The gains may list several items, and the row shows the coin count alone; without a coin
    // entry it shows "x0".
    for (const auto& [itemId, count] : *gains) {
        if (itemId == StoreItemId::Coin) {
            amount = count;
            break;
        }
    }
    CoinShopItem* row = items[0];
    row->SetFree(true);
    row->SetIconIndex(0);
    row->SetItemName(FreeCoinName);
    row->SetAmount(amount);
    row->PressedCallback = [this] { OnFreeCoinPressed(); };
}

void CoinShopLayer::OnFreeCoinPressed() {
    // Logged ahead of the canvas check, so a press counts even when there is nowhere to show the
    // ad.
    analyticsManager_->LogEvent(ClickEvent("free_coin"));
    Engine::Canvas* canvas = shopDialog_ != nullptr ? shopDialog_->Canvas() : nullptr;
    if (canvas == nullptr) return;
    // The reward callback holds its own share of the store, so it does not need this page to be
    // alive when it runs.
    std::shared_ptr<IStoreManager> store = storeManager_;
    Engine::Task<> step = RewardedAdStep::Run(*canvas, *this, adsManager_, [store] { store->Purchase(StoreItemId::FreeCoin); });
    Ovra::Utils::NoAwait([step] { return step; });
}

}  // namespace Ruskel
