/*
 * Builds the shop from a template that is registered on first use, and switches between its pages.
 * Build creates the tree and fills tabButtons and tabLayers in the same order. OnCreated gives
 * each button its tab from kShopTabs and each layer its dialog, and UpdateTab activates the page
 * that belongs to the current tab. Buttons, pages and kShopTabs are matched by position, so a tab
 * added, removed or moved in one must change in the others too.
 */
#include "game/ui/shop/shop_dialog.h"

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/prefabs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "game/ui/dialogs/dialog_background.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/shop/booster_shop_item.h"
#include "game/ui/shop/booster_shop_layer.h"
#include "game/ui/shop/character_shop_item.h"
#include "game/ui/shop/character_shop_layer.h"
#include "game/ui/shop/chest_shop_layer.h"
#include "game/ui/shop/coin_shop_item.h"
#include "game/ui/shop/coin_shop_layer.h"
#include "game/ui/shop/shop_row_style.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/widgets/gold_bar.h"
#include "game/ui/shop/shop_tab_button.h"
#include "game/ui/shop/shop_tab_layer.h"

namespace Ruskel {

ShopDialog* ShopDialog::Show(Engine::Canvas& canvas) {
    if (!Engine::Prefabs::Has(kTemplatePath)) RegisterTemplate();
    auto* dialog = ShowTemplate<ShopDialog>(canvas, kTemplatePath);
    // Canvas() has nothing to give until this line, so setup that runs inside ShowTemplate cannot
    // rely on it.
    if (dialog != nullptr) dialog->canvas_ = Engine::Ref<Engine::Canvas>(&canvas);
    return dialog;
}

void ShopDialog::OnCreated() {
    if (background_) background_->SetTitleText("SHOP");
    // Bounded by both counts, so a layout with more buttons than kShopTabs has entries does not
    // read past the array.
    for (std::size_t k = 0; k < tabButtons.size() && k < std::size(kShopTabs); ++k) {
        tabButtons[k]->SetTab(kShopTabs[k]);
        tabButtons[k]->PressedCallback = [this, k] { OnTabPressed(k); };
    }
    // Must come before UpdateTab: activating a page can wake it, and CoinShopLayer reads this
    // pointer just once, when it initializes.
    for (ShopTabLayer* layer : tabLayers) layer->ShopDialog = this;
    UpdateTab();
}

void ShopDialog::OnCloseRequested() {
    if (!IsActive()) return;
    PlayTap();
    LogClick("close");
    Hide();
}

void ShopDialog::OnOutsideRequested() {
    if (!IsActive()) return;
    LogClick("outside");
    Hide();
}

void ShopDialog::Hide() {
    Close([this] {
        if (DidHideCallback) DidHideCallback();
    });
}

// Asking for the current tab does nothing; a new shop starts on the chest tab, so
// SetTab(ShopTab::Chest) right after Show returns at once. The tab is stored before
// EnsureInitialized so that any setup run there already sees the new choice.
void ShopDialog::SetTab(ShopTab tab) {
    if (tab == tab_) return;
    tab_ = tab;
    EnsureInitialized();
    UpdateTab();
}

// A button is selected by its tab value, while its page is found by the button's index. A button
// without a matching layer still gets its selected look.
void ShopDialog::UpdateTab() {
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        const bool selected = tab_ == tabButtons[i]->Tab();
        tabButtons[i]->SetSelected(selected);
        if (i < tabLayers.size()) tabLayers[i]->GetObject().SetActive(selected);
    }
}

// The index comes from the loop in OnCreated, which stops at the end of kShopTabs, so the lookup
// stays in range. Pressing the tab already shown still taps and logs, for example "shop_tab_1" for
// the second button, though the page does not change.
void ShopDialog::OnTabPressed(std::size_t index) {
    PlayTap();
    LogClick("shop_tab_" + std::to_string(index));
    SetTab(kShopTabs[index]);
}

}  // namespace Ruskel

namespace Ruskel {
namespace {

// Narrow enough that the frame's close button, which sits on the frame's top-right corner, stays on the
// 1080-wide screen.
constexpr Engine::Vec2 kBoxSize{960, 1720};
constexpr float kTabsTop = 130;
// The tab row starts at 130 and is 150 high, so it ends at 280 and leaves a gap of 30 above the
// pages.
constexpr float kPagesTop = 310;
// Splits the width left over beside a row evenly: a row width of 900 would give 30 on each side.
constexpr float kPagesSide = (kBoxSize.x - ShopRowStyle::kRowWidth) / 2;
constexpr float kRowSpacing = 10;

// A page of the shop: inactive in the template, so that it is created when its tab is first shown. Its
// rows are laid out in one column, or in a grid of `cell`-sized cards when a cell is given.
template <class Page>
Page& AddPage(Engine::Object& pages, const char* name, std::vector<ShopTabLayer*>& layers,
              std::optional<Engine::Vec2> cell = std::nullopt) {
    using namespace Engine;
    Object& page = Ui::AddNode(pages, name);
    page.SetActive(false);
    // The order of the AddPage calls decides which tab shows which page. The layer also has to be
    // on the page before the page component initializes, since CoinShopLayer looks for it on its
    // own object.
    layers.push_back(&page.AddComponent<ShopTabLayer>());
    Object& rows = Ui::AddNode(page, "Rows");
    if (cell) {
        auto& grid = rows.AddComponent<GridLayoutGroup>();
        grid.SetCellSize(*cell);
        // The cast drops the fraction: a 900-wide row with 440-wide cells would get 2 columns.
        // Spacing is not part of the division, so the cell width has to leave room for the gaps.
        grid.SetColumns(static_cast<int>(ShopRowStyle::kRowWidth / cell->x));
        grid.SetSpacing(kRowSpacing);
        grid.SetAlignment({0.5f, 0});
    } else {
        auto& column = rows.AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(kRowSpacing);
        column.SetAlignment({0.5f, 0});
    }
    return page.AddComponent<Page>();
}

}  // namespace

void ShopDialog::RegisterTemplate() { Engine::Ui::RegisterTemplate(kTemplatePath, &ShopDialog::Build); }

// The frame titled "SHOP", the row of tab buttons (Chests, Coins, Boosters, Characters) and the four
// pages under it: three chest pictures, the free-coin row, one row per booster, one row per skin.
void ShopDialog::Build(Engine::Object& root) {
    using namespace Engine;
    auto& dialog = root.AddComponent<ShopDialog>();
    DialogFadeBackground& fade = DialogFadeBackground::Build(root);
    Object& layer = Ui::AddNode(root, "Layer", {0.5f, 0.5f}, kBoxSize);
    DialogBackground& frame = DialogBackground::Build(layer, "SHOP");

    Object& tabs = Ui::AddNode(layer, "Tabs", {0.5f, 0}, {920, 150}, {0, kTabsTop});
    auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetAlignment({0.5f, 0.5f});
    // These are node names in tab order; which tab a button opens is set in OnCreated from its
    // position.
    for (const char* name : {"Chests", "Coins", "Boosters", "Characters"}) {
        dialog.tabButtons.push_back(&ShopTabButton::AddTo(tabs, name));
    }

    // The bottom margin of 180 clears the gold bar's node below: that node is 110 high and sits 50
    // above the box's edge, so it reaches up to 160. The pages get 1720 - 310 - 180 = 1230 of
    // height.
    Object& pages = Ui::AddStretched(layer, "Pages", kPagesSide, kPagesTop, kPagesSide, 180);
    Object& coins = Ui::AddNode(layer, "Coins", {0.5f, 1}, {420, 110}, {0, -50});
    Ui::Instantiate(GoldBar::kTemplatePath, &coins);
    auto& chestPage = AddPage<ChestShopLayer>(pages, "ChestPage", dialog.tabLayers);
    // Dereferenced without a check because AddPage gives each page a "Rows" child; renaming it
    // there would break the lookups here.
    Object& chestRows = *chestPage.GetObject().FindChild("Rows");
    for (const char* chest : {"normal_chest", "silver_chest", "golden_chest"}) {
        auto& picture = Ui::AddImage(Ui::AddNode(chestRows, chest, {0.5f, 0}, {300, 300}), UiStyle::IconSprite(chest));
        picture.SetPreserveAspect(true);
    }
    chestPage.content = &chestRows;

    auto& coinPage = AddPage<CoinShopLayer>(pages, "CoinPage", dialog.tabLayers);
    // CoinShopLayer makes items[0] the free offer, so this row has to stay first.
    coinPage.items.push_back(&CoinShopItem::AddTo(*coinPage.GetObject().FindChild("Rows"), "FreeCoin"));

    auto& boosterPage = AddPage<BoosterShopLayer>(pages, "BoosterPage", dialog.tabLayers);
    for (int i = 0; i < 3; ++i) {
        boosterPage.items.push_back(
            &BoosterShopItem::AddTo(*boosterPage.GetObject().FindChild("Rows"), "Booster" + std::to_string(i)));
    }

    // Two cards a row: each skin's bonus lines get the width to stand at full size.
    auto& characterPage =
        AddPage<CharacterShopLayer>(pages, "CharacterPage", dialog.tabLayers, CharacterShopItem::kCardSize);
    for (int i = 0; i < 7; ++i) {
        characterPage.items.push_back(&CharacterShopItem::AddTo(*characterPage.GetObject().FindChild("Rows"),
                                                                "Character" + std::to_string(i)));
    }

    dialog.fadeBackground_ = &fade;
    dialog.background_ = &frame;
    dialog.dialogLayer_ = layer.GetComponent<RectTransform>();
}

}  // namespace Ruskel
