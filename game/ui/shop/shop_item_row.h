#pragma once
// What the booster, character and coin rows share: an icon picked from the row's sprites by IconIndex,
// the item's name and its cost text; a PressedCallback run by the row's button after the tap; setters
// that skip equal values and otherwise store the value, resolve the audio service and refresh the view.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/shop/shop_row.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace Ruskel {

class ShopItemRow : public ShopRow {
public:
    std::function<void()> PressedCallback;
    // Bound to the row's button.
    void OnPressed();

    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int v) { Assign(iconIndex_, v); }
    const std::string& ItemName() const { return itemName_; }
    void SetItemName(std::string v) { Assign(itemName_, std::move(v)); }

    // Layout.
    Engine::UiImage* icon = nullptr;
    Engine::UiText* nameText = nullptr;
    Engine::UiText* costText = nullptr;

protected:
    // Stores the value and refreshes, unless it is unchanged.
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        InitializeRow();
        Refresh();
    }
    virtual void Refresh() = 0;
    void Awake() override { Refresh(); }

    // The icon shows sprites[index]; nothing changes without an icon or for an index out of range.
    void ShowIcon(const std::vector<Engine::Sprite>& sprites, int index);

private:
    int iconIndex_ = 0;
    std::string itemName_;
};

}  // namespace Ruskel
