#pragma once
// The menu's free-chest widget: "Available Now" once the free chest's cooldown has passed, otherwise
// "Next in " and the time left; refreshed at creation and then every second. A press while the free
// chest is available plays the tap and opens it (ChestShopLayer::OpenFreeChest: the cooldown restarts
// and the chest dialog opens on the widget's canvas, crediting its reward when the player claims it);
// a press during the cooldown does nothing.
#include <memory>

#include "game/services/chest_manager.h"
#include "game/ui/shop/chest_shop_item.h"

namespace Engine {
class Button;
class Object;
}

namespace Ruskel {

class FreeChestItem : public ChestShopItem {
public:
    static constexpr float RefreshSeconds = 1.0f;

    // Layout.
    Engine::Button* button = nullptr;
    Engine::UiText* remainingText = nullptr;

    void Refresh();
    // Bound to the widget's button.
    void OnPressed();

    // The widget on the node: the chest's picture with the time line under it.
    static FreeChestItem& AddTo(Engine::Object& node);

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void OpenFreeChest();

    std::shared_ptr<IChestManager> chestManager_;
    float sinceRefresh_ = 0;
};

}  // namespace Ruskel
