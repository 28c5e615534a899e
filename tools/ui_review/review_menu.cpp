// The splash, the menu with its level map, the shop's four tabs and the menu dialogs, over the game's
// own services (in memory) so that every page shows what a player's first run shows.
#include <memory>
#include <stdexcept>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_text.h"
#include "framework/service_locator.h"
#include "game/services/default_data_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/menu/level_button.h"
#include "game/ui/menu/level_page.h"
#include "game/ui/menu/menu_scene.h"
#include "game/ui/menu/select_level_layer.h"
#include "game/ui/menu_dialogs/feedback_dialog.h"
#include "game/ui/menu_dialogs/mission_dialog.h"
#include "game/ui/menu_dialogs/rate_dialog.h"
#include "game/ui/menu_dialogs/refill_dialog.h"
#include "game/ui/menu_dialogs/settings_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "game/ui/startup/service_utils.h"
#include "game/ui/startup/splash_scene.h"
#include "tools/ui_review/review_registry.h"

namespace Ruskel::Review {
namespace {

// Every service of the game, over an in-memory store, the review's recording analytics and ads.
void GameServices(ReviewContext& c) {
    // The factories are swapped before Initialize, which takes the platform by move, so nothing
    // can be changed on it afterwards.
    ServicePlatform platform;
    platform.makeData = [] { return std::make_shared<DefaultDataManager>(":memory:"); };
    platform.makeAudioBackend = [] { return std::make_shared<Engine::RecordingAudioBackend>(); };
    // The capture copies the handle instead of holding on to `c`, so the factory hands the game
    // the same analytics object that the review's services hold. The ads factory below does
    // likewise and ignores its four arguments.
    platform.makeInnerAnalytics = [a = c.services.analytics] { return a; };
    platform.makeAds = [a = c.services.ads](auto, auto, auto, auto) { return a; };
    Engine::Task<> start = ServiceUtils::Initialize(std::move(platform));
    // Start-up needs frames to make progress. Each step pumps 3 frames, so it gets at most 300
    // frames, or 5 s of the virtual clock.
    for (int i = 0; i < 100 && !start.IsCompleted(); ++i) c.advance(0.05);
    // RenderOne catches this, prints it under the screen's name and saves no picture, so the tool
    // ends with status 1.
    if (!start.IsCompleted() || start.IsFaulted()) throw std::runtime_error("the game's services did not start");
}

// The menu scene's objects with the map on the page of `level`.
MenuScene& Menu(ReviewContext& c, int level = 0) {
    // The services must be running before the scene is built, as its objects may look them up.
    GameServices(c);
    MenuScene::BuildScene();
    MenuScene* menu = Engine::SceneManager::FindObjectOfType<MenuScene>();
    menu->SetCurrentLevel(level);
    return *menu;
}

// Opens the shop over a complete menu, on the menu's own canvas and not the review's. The 250
// coins are added to the balance the new store starts with, before the dialog opens.
ShopDialog& Shop(ReviewContext& c, ShopTab tab) {
    MenuScene& menu = Menu(c);
    Ovra::ServiceLocator::Resolve<IStoreManager>()->AddBalance("coin", 250);
    ShopDialog* shop = ShopDialog::Show(*menu.canvas);
    shop->SetTab(tab);
    return *shop;
}

}  // namespace

// BuildViews returns the error text. This screen leaves it as built, while splash_error fills it
// in and activates it.
RUSKEL_REVIEW_SCREEN("splash", [](ReviewContext& c) { SplashScene::BuildViews(c.canvas.GetObject()); });
RUSKEL_REVIEW_SCREEN("splash_error", [](ReviewContext& c) {
    Engine::UiText& error = SplashScene::BuildViews(c.canvas.GetObject());
    error.SetText(std::string(SplashScene::ErrorMessage));
    error.GetObject().SetActive(true);
});
RUSKEL_REVIEW_SCREEN("menu", [](ReviewContext& c) { Menu(c); });
// The play dialog as the menu opens it: a press on the first level's button of the map.
RUSKEL_REVIEW_SCREEN("play_dialog", [](ReviewContext& c) {
    MenuScene& menu = Menu(c);
    // A missing layer, page or button each ends in a null `first`, so the screen fails with a
    // clear message instead of a crash.
    const LevelPage* page = menu.selectLevelLayer != nullptr ? menu.selectLevelLayer->levelPage : nullptr;
    LevelButton* first = page != nullptr && !page->Buttons().empty() ? page->Buttons().front() : nullptr;
    if (first == nullptr || first->button == nullptr) throw std::runtime_error("the map has no first level button");
    // Clicking the real button runs the menu's own handler, so the picture also covers the way
    // from the map to the dialog.
    first->button->Click();
});
// Level 9, instead of the default 0, moves the map on to its second page.
RUSKEL_REVIEW_SCREEN("menu_page_2", [](ReviewContext& c) { Menu(c, 9); });
// Each tab gets a menu and services of its own, so nothing done on one shop screen carries over to
// the next.
RUSKEL_REVIEW_SCREEN("shop_coin", [](ReviewContext& c) { Shop(c, ShopTab::Coin); });
RUSKEL_REVIEW_SCREEN("shop_booster", [](ReviewContext& c) { Shop(c, ShopTab::Booster); });
RUSKEL_REVIEW_SCREEN("shop_character", [](ReviewContext& c) { Shop(c, ShopTab::Character); });
RUSKEL_REVIEW_SCREEN("shop_chest", [](ReviewContext& c) { Shop(c, ShopTab::Chest); });
RUSKEL_REVIEW_SCREEN("settings_dialog", [](ReviewContext& c) {
    // Menu returns a reference to a scene object that stays in the runtime, so the canvas is still
    // valid after this line.
    Engine::Canvas& canvas = *Menu(c).canvas;
    SettingsDialog::Show(canvas);
});
RUSKEL_REVIEW_SCREEN("rate_dialog", [](ReviewContext& c) {
    Engine::Canvas& canvas = *Menu(c).canvas;
    RateDialog* d = RateDialog::Create();
    d->Show(canvas);
    // Presses the third star, as the index counts from 0. This comes after Show, so the picture
    // has a rating chosen.
    d->OnRateStarPressed(d->rateStars[2]);
});
RUSKEL_REVIEW_SCREEN("feedback_dialog", [](ReviewContext& c) {
    Engine::Canvas& canvas = *Menu(c).canvas;
    FeedbackDialog::Create()->Show(canvas);
});
RUSKEL_REVIEW_SCREEN("refill_dialog", [](ReviewContext& c) {
    Engine::Canvas& canvas = *Menu(c).canvas;
    RefillDialog::Create()->Show(canvas);
});
RUSKEL_REVIEW_SCREEN("mission_dialog", [](ReviewContext& c) {
    Engine::Canvas& canvas = *Menu(c).canvas;
    MissionDialog::Create()->Show(canvas);
});

}  // namespace Ruskel::Review
