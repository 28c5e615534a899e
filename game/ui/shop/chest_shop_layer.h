#pragma once
// The shop's chest page. Its layout holds what it shows; the buy and open operations below are complete
// but no row calls them.
#include <memory>

#include "engine/core/component.h"
#include "game/services/ads_manager.h"
#include "game/services/chest_manager.h"
#include "game/services/logger_manager.h"
#include "game/services/store_manager.h"

namespace Engine {
class Canvas;
class Object;
}

namespace Ruskel {

class ChestShopLayer : public Engine::Component {
public:
    // Layout.
    Engine::Object* content = nullptr;
    const char* itemPrefab = nullptr;
    const char* freeItemPrefab = nullptr;

    void GetFree(const Chest&, Engine::Canvas*) {}
    static void OpenChest(const Chest& chest, Engine::Canvas* canvas);
    // Spends the chest's price when the coins suffice and logs "open_chest"; otherwise nothing.
    void Buy(const Chest& chest);
    // Restarts the free chest's cooldown, opens the chest and logs "open_free_chest".
    void OpenFreeChest(const Chest& chest, Engine::Canvas* canvas);

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();

    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IChestManager> chestManager_;
    std::shared_ptr<ILoggerManager> loggerManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    bool initialized_ = false;
};

}  // namespace Ruskel
