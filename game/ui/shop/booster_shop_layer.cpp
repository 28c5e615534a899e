#include "game/ui/shop/booster_shop_layer.h"

#include <string>

#include "framework/data_manager.h"
#include "framework/service_locator.h"
#include "game/services/click_event.h"
#include "game/services/store_item_id.h"
#include "game/ui/shop/booster_shop_item.h"
#include "game/ui/shop/shop_messages.h"
#include "game/ui/shop/shop_tab_layer.h"

namespace Ruskel {

void BoosterShopLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    boosterManager_ = Ovra::ServiceLocator::Resolve<IBoosterManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
    if (auto* tab = GetComponent<ShopTabLayer>()) shopDialog_ = tab->ShopDialog;
}

void BoosterShopLayer::Awake() {
    Initialize();
    std::size_t i = 0;
    for (const Booster booster : boosterManager_->AllBoosters()) {
        if (i >= items.size()) break;
        BoosterShopItem* row = items[i];
        std::shared_ptr<IBoosterInfo> info = boosterManager_->GetInfo(booster);
        row->SetIconIndex(static_cast<int>(i));
        row->SetItemName(info->Name());
        row->SetItemDescription(info->Description());
        row->SetCost(info->Cost());
        row->SetLevel(info->Level());
        row->SetMaxLevel(info->MaxLevel());
        row->PressedCallback = [this, i, info] { Upgrade(i, info); };
        ++i;
    }
}

void BoosterShopLayer::Upgrade(std::size_t row, const std::shared_ptr<IBoosterInfo>& info) {
    if (info->Level() >= info->MaxLevel()) return;  // at the top level the row takes no presses
    analyticsManager_->LogEvent(ClickEvent("upgrade_booster_" + std::to_string(row)));
    const int cost = info->Cost();
    if (storeManager_->GetBalance(std::string(StoreItemId::Coin)) < cost) {
        ShopMessages::NotEnoughCoin(shopDialog_);
        return;
    }
    {
        // The coins and the level land together: a kill in between must not take the one without the other.
        const auto data = Ovra::ServiceLocator::Resolve<Ovra::IDataManager>();
        Ovra::DataTransaction exchange(*data);
        storeManager_->AddBalance(std::string(StoreItemId::Coin), -cost);
        info->SetLevel(info->Level() + 1);
    }
    BoosterShopItem* item = items[row];
    item->SetItemDescription(info->Description());
    item->SetCost(info->Cost());
    item->SetLevel(info->Level());
}

}  // namespace Ruskel
