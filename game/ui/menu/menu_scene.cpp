/*
 * Builds the menu's object tree in code and runs its root component. BuildScene wires the widgets
 * while the canvas is inactive, then activates it; Awake then starts the screen, banner and music,
 * gives the map its level count and listens for a chosen level. A choice arrives from button to
 * page to map and ends here in a play dialog. The scene loader's caller picks the page afterwards
 * through SetCurrentLevel.
 */
#include "game/ui/menu/menu_scene.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "framework/service_locator.h"
#include "game/common/audio_ids.h"
#include "game/services/click_event.h"
#include "engine/ui/canvas.h"
#include "game/ui/level/play_dialog.h"
#include "game/ui/menu/damaged_save_notice.h"
#include "game/ui/menu/select_level_layer.h"
#include "game/ui/menu_dialogs/settings_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/shop/free_chest_item.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/menu/level_page.h"
#include "game/ui/style/ui_style.h"
#include "game/ui/widgets/energy_bar.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"

namespace Ruskel {

// Resolves the services once, whichever comes first: Awake, SetCurrentLevel or a button press.
void MenuScene::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    analyticsManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
    audioManager_ = Ovra::ServiceLocator::Resolve<Ovra::IAudioManager>();
    sceneLoader_ = Ovra::ServiceLocator::Resolve<Ovra::ISceneLoader>();
    adsManager_ = Ovra::ServiceLocator::Resolve<IAdsManager>();
    chestManager_ = Ovra::ServiceLocator::Resolve<IChestManager>();
    energyManager_ = Ovra::ServiceLocator::Resolve<IEnergyManager>();
    levelManager_ = Ovra::ServiceLocator::Resolve<ILevelManager>();
    notificationManager_ = Ovra::ServiceLocator::Resolve<INotificationManager>();
}

void MenuScene::Awake() {
    Initialize();
    analyticsManager_->PushScreen("menu_scene");
    adsManager_->SetBannerAdVisible(true);
    audioManager_->PlayMusic(Audio::MenuMusic);
    // The screen, banner and music above do not depend on the map, so they start even without one.
    if (selectLevelLayer == nullptr) return;
    // The map derives its page count from this total. It has to be set before SetCurrentLevel
    // picks a page, because pages are limited to that count.
    selectLevelLayer->SetMaxLevel(levelManager_->MaxLevel());
    // Last hop of a level choice. The callback captures this component, so OnDestroy clears the
    // handle; without a canvas or a dialog the choice is dropped.
    handle_.Bind(selectLevelLayer->ObserverManager()).AddObserver({.LevelSelected = [this](int level) {
        if (canvas == nullptr) return;
        PlayDialog* dialog = PlayDialog::Show(*canvas);
        if (dialog == nullptr) return;
        dialog->SetLevel(level);
        dialog->SetRewardLayerEnabled(false);
    }});
}

void MenuScene::Start() {
    if (canvas != nullptr) DamagedSaveNotice::ShowOnce(*canvas);
}

void MenuScene::OnDestroy() {
    handle_.Clear();
    // The pointer is null when the component was never initialized. All screens are popped, not
    // just the "menu_scene" pushed in Awake.
    if (analyticsManager_) analyticsManager_->PopAllScreens();
}

void MenuScene::SetCurrentLevel(int level) {
    Initialize();
    if (selectLevelLayer == nullptr) return;
    selectLevelLayer->Initialize();
    // Integer division gives the zero-based page: level 8 is on page 0, level 9 on page 1. The 9
    // is the map's 3 x 3 page and has to agree with SelectLevelLayer::LevelsPerPage. The map
    // itself limits a page that is too high.
    selectLevelLayer->SetCurrentPage(level / 9);
}

void MenuScene::OnSettingButtonPressed() {
    Initialize();
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(ClickEvent("settings"));
    if (canvas != nullptr) SettingsDialog::Show(*canvas);
}

void MenuScene::OnShopButtonPressed() {
    Initialize();
    audioManager_->PlaySound(Audio::Tap);
    analyticsManager_->LogEvent(ClickEvent("shop"));
    if (canvas == nullptr) return;
    if (ShopDialog* shop = ShopDialog::Show(*canvas)) shop->SetTab(ShopTab::Coin);
}

void MenuScene::RegisterScene() {
    // SceneName is a string_view, so an owning string is made for the registration.
    Engine::Runtime::Current().Scenes().RegisterScene(std::string(SceneName), [] { BuildScene(); });
}

}  // namespace Ruskel

namespace Ruskel {
namespace {
constexpr Engine::Color kMenuBackground{0.16f, 0.12f, 0.30f, 1};
}  // namespace

// The menu: energy bar and settings on top, the title, the 3 x 3 level map with its arrows, and the
// shop button beside the free-chest widget at the bottom.
void MenuScene::BuildScene() {
    using namespace Engine;
    Object& canvas = Ui::CreateCanvas("Canvas");
    // Built inactive, so that every component wakes once the whole menu and its wiring stand.
    canvas.SetActive(false);
    Ui::AddImage(Ui::AddNode(canvas, "Background"), kMenuBackground);

    Object& energy = Ui::AddNode(canvas, "EnergyBar", {0.28f, 0.05f}, {420, 110});
    EnergyBar* energyBar = Ui::Instantiate<EnergyBar>(EnergyBar::kTemplatePath, &energy);
    Object& settings = Ui::AddNode(canvas, "Settings", {0.88f, 0.05f}, {130, 130});
    Button& settingsButton = UiStyle::AddIconButton(settings, UiStyle::ButtonColour::Blue, "icon_settings");

    auto& title = Ui::AddText(Ui::AddNode(canvas, "Title", {0.5f, 0.15f}, {960, 140}), "SELECT LEVEL",
                              UiStyle::kTitleSize * 1.3f, UiStyle::kGold);
    title.SetBold(true);

    Object& map = Ui::AddNode(canvas, "LevelMap", {0.5f, 0.50f}, {1080, 1000});
    Object& page = Ui::AddNode(map, "Page", {0.5f, 0.5f}, {900, 900});
    Object& content = Ui::AddNode(page, "Content");
    // The page creates its level buttons under this node later, and the grid places them. Three
    // cells of 240 with two gaps of 40 take 800, which fits the 900 wide page.
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({240, 240});
    grid.SetColumns(3);
    grid.SetSpacing(40);
    grid.SetAlignment({0.5f, 0.5f});
    auto& levelPage = page.AddComponent<LevelPage>();
    // LevelPage creates no buttons while either of these two pointers is null.
    levelPage.levelButtonPrefab = LevelButton::TemplatePath;
    levelPage.contentLayer = &content;
    Object& left = Ui::AddNode(map, "Left", {0, 0.5f}, {100, 180}, {20, 0});
    Button& leftButton = UiStyle::AddLabelButton(left, UiStyle::ButtonColour::Orange, "<", 90);
    Object& right = Ui::AddNode(map, "Right", {1, 0.5f}, {100, 180}, {-20, 0});
    Button& rightButton = UiStyle::AddLabelButton(right, UiStyle::ButtonColour::Orange, ">", 90);
    auto& layer = map.AddComponent<SelectLevelLayer>();
    layer.levelPage = &levelPage;
    // The layer gets the arrows' objects because it shows and hides them whole, while the presses
    // are bound to their Button components below.
    layer.leftButton = &left;
    layer.rightButton = &right;
    // Both listeners hold a reference to the layer, which sits on the map, the parent of both
    // arrows.
    leftButton.AddListener([&layer] { layer.OnLeftButtonPressed(); });
    rightButton.AddListener([&layer] { layer.OnRightButtonPressed(); });

    Object& shop = Ui::AddNode(canvas, "Shop", {0.5f, 0.88f}, {380, 170}, {-210, 0});
    Button& shopButton = UiStyle::AddLabelButton(shop, UiStyle::ButtonColour::Green, "SHOP");
    // Shares its anchor with the shop button, at offsets of -210 and 210. The centres are 420
    // apart and each is 380 wide, which leaves a gap of 40.
    Object& chest = Ui::AddNode(canvas, "FreeChest", {0.5f, 0.88f}, {380, 200}, {210, 0});
    FreeChestItem& freeChest = FreeChestItem::AddTo(chest);

    auto& scene = canvas.AddComponent<MenuScene>();
    scene.canvas = canvas.GetComponent<Canvas>();
    scene.energyBar = energyBar;
    // Must be set before the canvas is activated: Awake returns early without a map, and then no
    // level choice would ever open the dialog.
    scene.selectLevelLayer = &layer;
    scene.freeChestItem = &freeChest;
    settingsButton.AddListener([&scene] { scene.OnSettingButtonPressed(); });
    shopButton.AddListener([&scene] { scene.OnShopButtonPressed(); });
    // The components wake from here on, so nothing that Awake reads may be assigned after this.
    canvas.SetActive(true);
}

}  // namespace Ruskel
