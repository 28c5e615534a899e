// Every control of the game's screens, as the start-up builds them and a player opens them, lies inside
// the 1080 x 1920 reference area of its canvas: nothing a player can press sticks out of the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/dialogs/dialog_fade_background.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/world/level/level_view.h"
#include "game/world/state/default_state_manager.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

std::string PathOf(const Engine::Object& o) {
    std::string path = o.Name();
    for (const Engine::Object* p = o.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// The active buttons (but backdrops) whose rectangle leaves their canvas's reference area (output pixels, half a pixel
// of slack for rounding).
std::vector<std::string> ControlsOffScreen() {
    std::vector<std::string> off;
    for (Engine::Button* button : Engine::SceneManager::FindObjectsOfType<Engine::Button>()) {
        const Engine::Object& o = button->GetObject();
        // The dimmed backdrop behind a dialog is meant to cover the letterbox bars as well.
        if (!o.ActiveInHierarchy() || o.GetComponent<DialogFadeBackground>() != nullptr) continue;
        auto* canvas = o.GetComponentInParent<Engine::Canvas>();
        auto* rect = o.GetComponent<Engine::RectTransform>();
        if (canvas == nullptr || rect == nullptr) continue;
        const Engine::Rect area = canvas->GetObject().GetComponent<Engine::RectTransform>()->ScreenRect();
        const Engine::Rect r = rect->ScreenRect();
        constexpr float slack = 0.5f;
        if (r.width <= 0 || r.height <= 0) {
            off.push_back(PathOf(o) + " (not laid out)");
        } else if (r.x < area.x - slack || r.y < area.y - slack || r.x + r.width > area.x + area.width + slack ||
            r.y + r.height > area.y + area.height + slack) {
            off.push_back(PathOf(o));
        }
    }
    return off;
}

TEST(ControlsOnScreen, EveryScreenKeepsItsControlsInsideTheReferenceArea) {
    Testing::GameRig rig;
    ASSERT_TRUE(rig.StartGame(0));
    auto& h = rig.Harness();
    auto check = [&](const char* screen) {
        h.Advance(0.5);  // opening animations over
        h.PixelAt(0, 0);  // a drawn frame: every rectangle laid out
        EXPECT_EQ(ControlsOffScreen(), std::vector<std::string>{}) << screen;
    };
    check("menu");
    ASSERT_TRUE(h.Tap("Canvas/Settings"));
    check("settings");
    ASSERT_TRUE(h.Tap("Canvas/SettingsDialog/Layer/Close"));
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/Shop"));
    for (const char* tab : {"Chests", "Coins", "Boosters", "Characters"}) {
        ASSERT_TRUE(h.Tap(std::string("Canvas/ShopDialog/Layer/Tabs/") + tab));
        check(tab);
    }
    ASSERT_TRUE(h.Tap("Canvas/ShopDialog/Layer/Close"));
    h.Advance(0.3);
    ASSERT_TRUE(h.Tap("Canvas/LevelMap/Page/Content/Button0"));
    check("play dialog");
    ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Play"));
    ASSERT_TRUE(rig.PassLevelOneTutorial());
    check("level");
    ASSERT_TRUE(h.Tap("Canvas/Top/Pause"));
    check("pause dialog");
    ASSERT_TRUE(h.Tap("Canvas/PauseDialog/Layer/Resume"));
    h.Advance(0.3);
    ASSERT_TRUE(rig.MakeSwipe(MoveDirection::Up));
    auto* scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
    ASSERT_NE(scene, nullptr);
    scene->View()->StateManager().Fail([] {});
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.IsShown("Canvas/ReviveDialog"); }, 5));
    check("revive dialog");
    ASSERT_TRUE(h.Tap("Canvas/ReviveDialog/Layer/Close"));
    ASSERT_TRUE(h.AdvanceUntil([&] { return h.IsShown("Canvas/LevelFailedDialog"); }, 5));
    check("level failed dialog");
}

}  // namespace
}  // namespace Ruskel
