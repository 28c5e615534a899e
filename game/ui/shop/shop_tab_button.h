#pragma once
// One tab button of the shop: its tab's label and icon, and a selected or an unselected background.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/ui/shop/shop_tab.h"

namespace Engine {
class Object;
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class ShopTabButton : public Engine::Component {
public:
    ShopTabButton();

    ShopTab Tab() const { return tab_; }
    void SetTab(ShopTab tab);
    bool IsSelected() const { return isSelected_; }
    void SetSelected(bool selected);
    std::function<void()> PressedCallback;
    // Bound to the button: runs the callback (no sound of its own).
    void OnPressed();

    // Layout.
    std::vector<Engine::Sprite> iconSprites;
    Engine::UiImage* selectedBackground = nullptr;
    Engine::UiImage* unselectedBackground = nullptr;
    Engine::UiImage* icon = nullptr;
    Engine::UiText* text = nullptr;

    // A tab button (a node named `name` with its label and icon) under the parent.
    static ShopTabButton& AddTo(Engine::Object& parent, std::string name);

protected:
    void Awake() override;

private:
    void UpdateTabIndex();
    void UpdateSelected();

    std::map<ShopTab, std::pair<std::string, int>> tabParser_;
    ShopTab tab_ = ShopTab::Chest;
    bool isSelected_ = false;
};

}  // namespace Ruskel
