// The level screen's bottom strip against the banner the player sees: the whole game as the start-up
// builds it, with the game's own ads service over the simulated native host, in windows of several
// sizes. The strip the level keeps free must be exactly where the banner is drawn, or the banner hides
// the bottom of the level; and the level must keep its place above the strip and below the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/scene_manager.h"
#include "engine/host/ad_overlay.h"
#include "engine/host/native_host.h"
#include "engine/host/simulated_native_host.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/level_scene/level_scene.h"
#include "game/world/grid/tile_map.h"
#include "game/world/level/level_view.h"
#include "tests/game/ui/game_rig.h"

namespace Ruskel {
namespace {

bool IsBannerColour(Engine::Color32 c) {
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    return close(c.r, Engine::kAdBannerColour.r) && close(c.g, Engine::kAdBannerColour.g) &&
           close(c.b, Engine::kAdBannerColour.b);
}

// The bounding box of the banner's colour on the picture (output pixels, y down), or nullopt.
std::optional<Engine::Rect> BannerOnScreen(const Engine::Image& shot) {
    int left = shot.Width(), top = shot.Height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            if (!IsBannerColour(shot.PixelAt(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return std::nullopt;
    return Engine::Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                        static_cast<float>(bottom - top + 1)};
}

// The process's native host as the running game makes it (the simulated phone, from the environment's
// settings), but with ads that always fill, so that the banner comes without retries.
class FillingHost {
public:
    FillingHost() {
        Engine::SimulatedHostSettings settings = Engine::SimulatedHostSettings::FromEnvironment();
        Engine::SimulatedAdBehaviour behaviour;
        behaviour.fillRate = 1.0;
        behaviour.latencyMs = 100;
        settings.ads.SetAll(behaviour);
        Engine::InstallNativeHost(std::make_shared<Engine::SimulatedNativeHost>(settings));
    }
    ~FillingHost() { Engine::InstallNativeHost(nullptr); }
    FillingHost(const FillingHost&) = delete;
    FillingHost& operator=(const FillingHost&) = delete;
};

class LevelBannerStrip : public ::testing::TestWithParam<Engine::PixelSize> {};

TEST_P(LevelBannerStrip, TheBannerIsDrawnInTheBottomStripAndTheLevelBetweenTheTopBarAndTheStrip) {
    const Engine::PixelSize window = GetParam();
    FillingHost host;
    Testing::GameRig rig(Engine::Testing::ScreenHarnessOptions{.output = window, .drawEveryFrame = false});
    SplashScene::Options options = rig.Options();
    options.platform.makeAds = {};  // the game's own ads service, over the native host
    options.pauseMs = 0;
    rig.Launch(std::move(options));
    auto& h = rig.Harness();
    ASSERT_TRUE(h.AdvanceUntil([&] { return rig.MenuShown() || !rig.faults.empty(); }, 30));
    ASSERT_TRUE(rig.faults.empty()) << rig.faults.front();

    ASSERT_TRUE(h.Tap("Canvas/LevelMap/Page/Content/Button0"));
    h.Advance(0.4);
    ASSERT_TRUE(h.Tap("Canvas/PlayDialog/Layer/Play"));
    ASSERT_TRUE(rig.PassLevelOneTutorial());
    LevelScene* scene = Engine::SceneManager::FindObjectOfType<LevelScene>();
    ASSERT_NE(scene, nullptr);
    // The simulated networks answer on the host's worker thread in real time while the game runs on
    // virtual time: frames go on until the banner is there, for at most 10 s of real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool shown = false;
    while (!(shown = h.AdvanceUntil([&] { return scene->BottomHeight() > 0; }, 0.5)) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(shown) << "the banner never showed";
    h.Frame();

    const std::shared_ptr<Engine::Image> shot = h.Capture();
    ASSERT_NE(shot, nullptr);
    const std::optional<Engine::Rect> banner = BannerOnScreen(*shot);
    ASSERT_TRUE(banner.has_value()) << "no banner on the screen";
    Engine::Object* bottom = h.Find("Canvas/Bottom");
    ASSERT_NE(bottom, nullptr);
    const Engine::Rect strip = bottom->GetComponent<Engine::RectTransform>()->ScreenRect();
    // The strip spans the game area's width; the banner lies in it, top to bottom.
    EXPECT_NEAR(strip.y, banner->y, 1.0f);
    EXPECT_NEAR(strip.YMax(), banner->YMax(), 1.0f);
    EXPECT_LE(strip.x, banner->x + 1.0f);
    EXPECT_GE(strip.XMax(), banner->XMax() - 1.0f);

    // Level 1 lies between the top bar and the strip, as on a phone, also in a window wider than the game
    // area (where the screens are letterboxed): neither the bar nor the banner covers a row of it.
    auto* view = Engine::SceneManager::FindObjectOfType<LevelView>();
    ASSERT_NE(view, nullptr);
    const TileMap* map = view->LevelTemplate()->GetComponent<TileMap>();
    ASSERT_NE(map, nullptr);
    auto* camera = Engine::SceneManager::FindObjectOfType<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const Engine::Vec2 levelTop = camera->WorldToScreen({0, static_cast<float>(map->Height()) - 0.5f, 0});
    const Engine::Vec2 levelBottom = camera->WorldToScreen({0, -0.5f, 0});
    const Engine::Rect bar = h.Find("Canvas/Top")->GetComponent<Engine::RectTransform>()->ScreenRect();
    EXPECT_GE(std::min(levelTop.y, levelBottom.y), bar.YMax() - 1.0f);
    EXPECT_LE(std::max(levelTop.y, levelBottom.y), strip.y + 1.0f);
}

std::string WindowName(const ::testing::TestParamInfo<Engine::PixelSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelBannerStrip,
                         ::testing::Values(Engine::PixelSize{540, 960}, Engine::PixelSize{800, 600},
                                           Engine::PixelSize{1080, 1920}),
                         WindowName);

}  // namespace
}  // namespace Ruskel
