#pragma once
// The menu scene's root component ("MenuScene"): the paged level map, and the settings and shop
// buttons. On creation it pushes the screen "menu_scene", shows the banner, plays the menu music and
// builds the map for every level; a chosen level opens the play dialog. Its loader then turns the map
// to a page with SetCurrentLevel.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/observer_handle.h"
#include "framework/scene_loader.h"
#include "game/services/ads_manager.h"
#include "game/services/chest_manager.h"
#include "game/services/energy_manager.h"
#include "game/services/level_manager.h"
#include "game/services/notification_manager.h"
#include "game/ui/level_scene/menu_scene_entry.h"

namespace Engine {
class Canvas;
class Object;
}

namespace Ruskel {

class EnergyBar;
class FreeChestItem;
class SelectLevelLayer;

class MenuScene : public Engine::Component, public IMenuSceneEntry {
public:
    static constexpr std::string_view SceneName = "MenuScene";

    // Initialize, the map's Initialize, then the map's page = level / 9.
    void SetCurrentLevel(int level) override;

    void OnSettingButtonPressed();
    void OnShopButtonPressed();
    void OnMissionButtonPressed() {}
    void OnAdsPressed() {}

    // Layout.
    Engine::Canvas* canvas = nullptr;
    EnergyBar* energyBar = nullptr;
    SelectLevelLayer* selectLevelLayer = nullptr;
    FreeChestItem* freeChestItem = nullptr;

    // Registers the scene with the current runtime's scene manager.
    static void RegisterScene();
    // The scene's builder: its canvas, map, buttons and widgets under new roots.
    static void BuildScene();

protected:
    void Awake() override;
    // Tells the player, once, when the saved progress could not be read at start-up.
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();

    std::shared_ptr<Ovra::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Ovra::IAudioManager> audioManager_;
    std::shared_ptr<Ovra::ISceneLoader> sceneLoader_;
    std::shared_ptr<IAdsManager> adsManager_;
    std::shared_ptr<IChestManager> chestManager_;
    std::shared_ptr<IEnergyManager> energyManager_;
    std::shared_ptr<ILevelManager> levelManager_;
    std::shared_ptr<INotificationManager> notificationManager_;
    Ovra::ObserverHandle handle_;
    bool initialized_ = false;
};

}  // namespace Ruskel
