#pragma once
// The shop's chest page. Its layout holds what it shows; its buy operation has no row that calls it.
// Opening the free chest is also what the menu's free-chest widget does (FreeChestItem).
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
    // Restarts the free chest's cooldown (and schedules its notification), opens the chest on the canvas
    // with its reward credited and logs "open_free_chest". The cooldown, the notification, the reward and
    // the logged event are stored as one: a process killed (or closed) at any moment has taken the chest
    // with all of them or not at all. The caller checks that the chest is free.
    static void OpenFreeChest(const Chest& chest, Engine::Canvas* canvas);

protected:
    void Awake() override { Initialize(); }

private:
    void Initialize();
    // Shows the chest's dialog; creditNow: its reward is credited at once rather than when it closes.
    static void Open(const Chest& chest, Engine::Canvas* canvas, bool creditNow);

    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IChestManager> chestManager_;
    std::shared_ptr<ILoggerManager> loggerManager_;
    std::shared_ptr<IStoreManager> storeManager_;
    bool initialized_ = false;
};

}  // namespace Ruskel
