/*
 * Fills the character cards from the skin service and handles presses on them. Awake resolves the
 * services, copies each skin's state into its card and gives the card a callback into Choose.
 * Choose either puts an owned skin in use or buys it first, and both paths end in
 * UpdateSelectStates, which brings the selection marks of the cards up to date.
 */
#include "game/ui/shop/character_shop_layer.h"

#include <string>

#include "framework/service_locator.h"
#include "game/services/click_event.h"
#include "game/ui/shop/character_shop_item.h"
#include "game/ui/shop/coin_purchase.h"
#include "game/ui/shop/shop_tab_layer.h"

namespace Ruskel {

void CharacterShopLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    skinManager_ = Ovra::ServiceLocator::Resolve<ISkinManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
    if (auto* tab = GetComponent<ShopTabLayer>()) shopDialog_ = tab->ShopDialog;
}

void CharacterShopLayer::Awake() {
    Initialize();
    std::size_t i = 0;
    for (const Skin skin : skinManager_->AllSkins()) {
        // Skins beyond the last card are left out, and cards beyond the last skin stay untouched.
        if (i >= items.size()) break;
        CharacterShopItem* row = items[i];
        std::shared_ptr<ISkinInfo> info = skinManager_->GetInfo(skin);
        row->SetOwned(info->IsOwned());
        row->SetSelected(info->IsSelected());
        row->SetIconIndex(static_cast<int>(i));
        row->SetItemName(info->Name());
        row->SetItemDescription(info->Description());
        row->SetCost(info->Cost());
        row->PressedCallback = [this, i, skin, info] { Choose(i, skin, info); };
        ++i;
    }
}

void CharacterShopLayer::Choose(std::size_t row, Skin skin, const std::shared_ptr<ISkinInfo>& info) {
    CharacterShopItem* item = items[row];
    // Decides by the card's own flag, not the skin's info, so the card has to be kept in step
    // after a purchase.
    if (item->IsOwned()) {
        analyticsManager_->LogEvent(ClickEvent("use_character_" + std::to_string(row)));
        skinManager_->SetCurrentSkin(skin);
        UpdateSelectStates();
        return;
    }
    // Ownership is recorded before the skin is put in use, both within the purchase step. If the
    // purchase fails, the cards keep their state.
    const bool bought = BuyWithCoins(*storeManager_, shopDialog_, info->Cost(), [&] {
        info->SetOwned(true);
        skinManager_->SetCurrentSkin(skin);
    });
    if (!bought) return;
    // Turns the card's next press into "use"; without it the skin would be offered for sale again.
    item->SetOwned(true);
    UpdateSelectStates();
}

// Rereads every shown skin, since choosing one also takes the mark off another: when row 2
// replaces row 0, both cards change. Rows are matched by position, so AllSkins must keep the order
// it had in Awake.
void CharacterShopLayer::UpdateSelectStates() {
    std::size_t i = 0;
    for (const Skin skin : skinManager_->AllSkins()) {
        if (i >= items.size()) break;
        items[i]->SetSelected(skinManager_->GetInfo(skin)->IsSelected());
        ++i;
    }
}

}  // namespace Ruskel
