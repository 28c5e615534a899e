#pragma once
// A chest's row: its picture, name and price ("FREE" for none); the buy press plays the tap and runs
// onBuyCallback.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "framework/audio/audio_manager.h"
#include "game/services/chest_config.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class ChestShopItem : public Engine::Component {
public:
    std::function<void()> onBuyCallback = [] {};

    ChestShopItem& SetItem(const Chest& chest);
    // "Images/Icon/" + the name in lower case with every blank as "_".
    static std::string ChestSpritePath(std::string_view name);
    static Engine::Sprite GetChestSprite(std::string_view name);
    void OnBuyPackagePressed();

    // Layout.
    Engine::UiImage* icon = nullptr;
    Engine::UiText* itemName = nullptr;
    Engine::UiText* priceValue = nullptr;

protected:
    void Awake() override { InitializeRow(); }
    void InitializeRow();
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
};

}  // namespace Ruskel
