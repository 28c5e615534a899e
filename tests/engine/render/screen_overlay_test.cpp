/*
 * Checks that functions registered with ScreenOverlay::Add run once a frame after the renderers,
 * in the order added, until Remove is called with the number that Add returned. The tests read
 * single pixels to see which layer ended on top. The callbacks hold references to local variables
 * in the first test, so they are removed before those go out of scope.
 */
#include "engine/render/screen_overlay.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

class ScreenOverlayTest : public RenderTest {};

TEST_F(ScreenOverlayTest, OverlaysDrawAboveTheWorldAndScreenRenderersInTheOrderAdded) {
    Object* world = Object::Create("World");
    world->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect)).SetColor({1, 0, 0, 1});
    world->GetTransform().SetLocalScale({20, 20, 1});
    Object* hud = Object::Create("Hud");
    auto& hudSprite = hud->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    hudSprite.SetScreenSpace(true);
    // The sprite covers the whole output on a very high sorting layer, so blue on top shows that
    // overlays ignore sorting layers.
    hudSprite.SetSortingLayer(1000);
    hudSprite.SetColor({0, 1, 0, 1});
    hud->GetTransform().SetPosition({50, 50, 0});
    hud->GetTransform().SetLocalScale({400, 400, 1});

    std::vector<int> order;
    const int below = ScreenOverlay::Add([&](const RenderContext& context) {
        order.push_back(1);
        context.FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
    });
    const int above = ScreenOverlay::Add([&](const RenderContext& context) {
        order.push_back(2);
        context.FillRect({0, 0, 10, 10}, Color::White());
    });
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kBlue));
    // The second overlay paints a small corner over the first, so white here and blue in the
    // middle prove the order on screen as well.
    EXPECT_TRUE(Near(Pixel(5, 5), kWhite));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    ScreenOverlay::Remove(below);
    ScreenOverlay::Remove(above);
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kGreen));
    // Still two entries, so neither callback ran in the second frame.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(ScreenOverlayTest, AFailingOverlayIsLoggedAndTheOthersStillDraw) {
    LogCapture log;
    // Added first, so its exception comes before the working overlay has had its turn.
    const int broken = ScreenOverlay::Add([](const RenderContext&) { throw std::runtime_error("no paint"); });
    const int fine = ScreenOverlay::Add([](const RenderContext& context) { context.FillRect({0, 0, 100, 100}, {0, 0, 1, 1}); });
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kBlue));
    EXPECT_TRUE(log.Contains("no paint"));
    ScreenOverlay::Remove(broken);
    ScreenOverlay::Remove(fine);
}

}  // namespace
}  // namespace Engine::Testing
