#pragma once
// The shop: a self-animating dialog with four tabs (chest, coin, booster, character), one page shown at
// a time. Opened with Show(canvas); the caller then chooses the tab:
//
//   ShopDialog* shop = ShopDialog::Show(canvas);
//   shop->SetTab(ShopTab::Coin);
//
// It opens and closes over 0.25 s; the backdrop and close presses count only while it is open, tab
// presses always. Each page is created the first time its tab is shown and kept for the shop's life.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "game/ui/dialogs/self_animating_dialog.h"
#include "game/ui/shop/shop_dialog_interface.h"
#include "game/ui/shop/shop_tab.h"

namespace Engine {
class Canvas;
class Object;
}  // namespace Engine

namespace Ruskel {

class ShopTabButton;
class ShopTabLayer;

class ShopDialog : public SelfAnimatingDialog, public IShopDialog {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/ShopDialog";

    static ShopDialog* Show(Engine::Canvas& canvas);

    Engine::Canvas* Canvas() const override { return canvas_.Get(); }
    ShopTab Tab() const override { return tab_; }
    void SetTab(ShopTab tab) override;
    // Closes (when open), destroys the dialog and then runs DidHideCallback.
    void Hide();
    std::function<void()> DidHideCallback;

    // Layout.
    std::vector<ShopTabButton*> tabButtons;
    std::vector<ShopTabLayer*> tabLayers;

    static void RegisterTemplate();
    static void Build(Engine::Object& root);

protected:
    std::string ScreenName() const override { return "shop_dialog"; }
    void OnCreated() override;
    void OnCloseRequested() override;
    void OnOutsideRequested() override;
    bool ReactsToOutside() const override { return true; }

private:
    void UpdateTab();
    void OnTabPressed(std::size_t index);

    ShopTab tab_ = ShopTab::Chest;
    Engine::Ref<Engine::Canvas> canvas_;
};

}  // namespace Ruskel
