#include "game/ui/shop/chest_shop_layer.h"

#include <string>

#include "framework/data_manager.h"
#include "framework/service_locator.h"
#include "game/services/store_item_id.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/ui/rewards/open_chest_dialog.h"

namespace Ruskel {

void ChestShopLayer::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    adsManager_ = Ovra::ServiceLocator::Resolve<IAdsManager>();
    chestManager_ = Ovra::ServiceLocator::Resolve<IChestManager>();
    loggerManager_ = Ovra::ServiceLocator::Resolve<ILoggerManager>();
    storeManager_ = Ovra::ServiceLocator::Resolve<IStoreManager>();
}

void ChestShopLayer::OpenChest(const Chest& chest, Engine::Canvas* canvas) { Open(chest, canvas, false); }

void ChestShopLayer::Open(const Chest& chest, Engine::Canvas* canvas, bool creditNow) {
    OpenChestDialog* dialog = OpenChestDialog::Create();
    if (dialog == nullptr) return;
    dialog->SetChest(chest);
    if (creditNow) dialog->CreditNow();
    // Nowhere to show it (a credited reward is the player's all the same).
    if (canvas == nullptr) {
        Engine::Object::Destroy(&dialog->GetObject());
        return;
    }
    dialog->Show(*canvas);
}

void ChestShopLayer::Buy(const Chest& chest) {
    Initialize();
    if (storeManager_->GetBalance(StoreItemId::Coin) < chest.price) return;
    storeManager_->AddBalance(StoreItemId::Coin, -chest.price);
    loggerManager_->Log("open_chest", 1);
}

void ChestShopLayer::OpenFreeChest(const Chest& chest, Engine::Canvas* canvas) {
    auto chests = Ovra::ServiceLocator::Resolve<IChestManager>();
    auto logger = Ovra::ServiceLocator::Resolve<ILoggerManager>();
    Ovra::DataTransaction transaction(*Ovra::ServiceLocator::Resolve<Ovra::IDataManager>());
    chests->ReceiveFreeChest();
    // The reward is credited with the taking: a game ended while the chest is shown (closed, killed)
    // must not have used up the free chest for nothing.
    Open(chest, canvas, true);
    logger->Log("open_free_chest", 1);
}

}  // namespace Ruskel
