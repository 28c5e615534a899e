/*
 * Fills the booster rows from the booster service and handles their upgrade presses. Awake
 * resolves the services, copies each booster's values into its row and gives the row a callback
 * into Upgrade. After a successful purchase Upgrade copies the changed values from the booster's
 * info to the row again, as the row holds only copies.
 */
#include "game/ui/shop/booster_shop_layer.h"

#include <string>

#include "framework/service_locator.h"
#include "game/services/click_event.h"
#include "game/ui/shop/booster_shop_item.h"
#include "game/ui/shop/coin_purchase.h"
#include "game/ui/shop/shop_tab_layer.h"

namespace Ruskel {

void BoosterShopLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    boosterManager_ = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
    // Without a tab layer on the same object the dialog pointer stays null.
    if (auto* tab = GetComponent<ShopTabLayer>()) shopDialog_ = tab->ShopDialog;
}

void BoosterShopLayer::Awake() {
    Initialize();
    std::size_t i = 0;
    for (const Booster booster : boosterManager_->AllBoosters()) {
        // Boosters beyond the last row are left out, and rows beyond the last booster keep their
        // layout values.
        if (i >= items.size()) break;
        BoosterShopItem* row = items[i];
        std::shared_ptr<IBoosterInfo> info = boosterManager_->GetInfo(booster);
        row->SetIconIndex(static_cast<int>(i));
        row->SetItemName(info->Name());
        row->SetItemDescription(info->Description());
        row->SetCost(info->Cost());
        row->SetLevel(info->Level());
        row->SetMaxLevel(info->MaxLevel());
        // Captures the row number and the shared info by value, so both outlive this loop.
        row->PressedCallback = [this, i, info] { Upgrade(i, info); };
        ++i;
    }
}

void BoosterShopLayer::Upgrade(std::size_t row, const std::shared_ptr<IBoosterInfo>& info) {
    if (info->Level() >= info->MaxLevel()) return;  // at the top level the row takes no presses
    // Logged before the purchase, so a press that fails for lack of coins counts too.
    analyticsManager_->LogEvent(ClickEvent("upgrade_booster_" + std::to_string(row)));
    // The level rises inside the purchase step; when that reports failure the row stays as it was.
    if (!BuyWithCoins(*storeManager_, shopDialog_, info->Cost(), [&] { info->SetLevel(info->Level() + 1); })) return;
    BoosterShopItem* item = items[row];
    item->SetItemDescription(info->Description());
    item->SetCost(info->Cost());
    item->SetLevel(info->Level());
}

}  // namespace Ruskel
