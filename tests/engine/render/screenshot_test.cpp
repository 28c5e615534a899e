/*
 * Renders the demo scene without a window and checks the picture in memory, then the same picture
 * saved as a PNG. Solid areas are compared at the demo's probe points; text and particles, whose
 * exact pixels are less predictable, are checked by counting pixels of their colour within a box.
 * Everything reads one captured frame, so later drawing cannot mix in.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/engine/render/render_demo.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

TEST(Screenshot, DemoSceneRendersOffscreenWithExpectedColours) {
    Runtime runtime;
    Display display(DisplayOptions{.headless = true});
    EXPECT_EQ(display.OutputSize(), (PixelSize{540, 960}));
    RenderDemo demo = BuildRenderDemo();
    // Zero time draws the trail and the burst just as the builder left them.
    runtime.RunFrame(0);

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto frame = display.Capture();
    ASSERT_NE(frame, nullptr);
    auto at = [&](Vec2 world) {
        Vec2 s = camera->WorldToScreen({world.x, world.y, 0});
        return frame->PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    for (const DemoProbe& p : demo.probes) EXPECT_TRUE(Near(at(p.world), p.expected, p.tolerance)) << p.what;

    // The title: light ink within a box around its centre.
    int titleInk = 0, burstInk = 0, labelInk = 0;
    Vec2 t = camera->WorldToScreen({demo.textCentre.x, demo.textCentre.y, 0});
    // At 60 pixels per unit the box is 5 x 1 units around the title. The wall's grey is exactly
    // 200, so the strict comparison would leave it out.
    for (int y = int(t.y) - 30; y < int(t.y) + 30; ++y)
        for (int x = int(t.x) - 150; x < int(t.x) + 150; ++x)
            if (frame->PixelAt(x, y).r > 200 && frame->PixelAt(x, y).b > 200) ++titleInk;
    EXPECT_GT(titleInk, 300);
    // The burst: green particles scattered around its centre.
    Vec2 b = camera->WorldToScreen({demo.burstCentre.x, demo.burstCentre.y, 0});
    // The box reaches 1.5 units each way, while particles travel at most 1 unit and are 0.25 wide.
    // The colour is the burst's 0.4, 1, 0.4 in bytes.
    for (int y = int(b.y) - 90; y < int(b.y) + 90; ++y)
        for (int x = int(b.x) - 90; x < int(b.x) + 90; ++x)
            if (Near(frame->PixelAt(x, y), {102, 255, 102, 255}, 3)) ++burstInk;
    EXPECT_GT(burstInk, 200);
    // The screen-space label at the top-left corner: yellow ink, over the wall row.
    for (int y = int(demo.labelTopLeft.y); y < int(demo.labelTopLeft.y) + 36; ++y)
        for (int x = int(demo.labelTopLeft.x); x < int(demo.labelTopLeft.x) + 120; ++x)
            if (Near(frame->PixelAt(x, y), {255, 255, 102, 255}, 3)) ++labelInk;
    EXPECT_GT(labelInk, 100);

    // The PNG on disk holds the same picture.
    TempFolder folder;
    auto file = folder.Path() / "demo.png";
    ASSERT_TRUE(display.SaveScreenshot(file));
    // Saves an extra copy where the variable points, since the temporary folder disappears with
    // the test; nothing is asserted about that copy.
    if (const char* keep = std::getenv("RUSKEL_DEMO_SCREENSHOT")) display.SaveScreenshot(keep);
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    auto png = Image::FromSurface(raw);
    ASSERT_EQ(png->Width(), 540);
    ASSERT_EQ(png->Height(), 960);
    std::set<std::uint32_t> colours;
    // Every third pixel each way gives 180 x 320 samples, enough to compare the pictures quickly.
    for (int y = 0; y < 960; y += 3) {
        for (int x = 0; x < 540; x += 3) {
            Color32 c = png->PixelAt(x, y);
            EXPECT_EQ(c, frame->PixelAt(x, y)) << x << ", " << y;
            // Stops at the first mismatch, which would otherwise be reported for thousands of
            // samples.
            if (c != frame->PixelAt(x, y)) return;
            colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
        }
    }
    EXPECT_GT(colours.size(), 12u) << "not a blank picture";
}

}  // namespace
}  // namespace Engine::Testing
