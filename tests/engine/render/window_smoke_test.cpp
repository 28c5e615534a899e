// Opens a real window on the X display (run under xvfb-run when there is no desktop).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/render/render_demo.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/support/gl_libraries.h"

namespace Engine::Testing {
namespace {

TEST(WindowSmoke, OpensPresentsFramesAndClosesCleanly) {
    const char* x = std::getenv("DISPLAY");
    if (x == nullptr || *x == '\0') GTEST_SKIP() << "no DISPLAY: run under xvfb-run to open a real window";
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    KeepGlLibrariesLoaded();
    {
        Runtime runtime;
        Display display;
        EXPECT_FALSE(display.Headless());
        ASSERT_NE(display.Window(), nullptr);
        EXPECT_EQ(display.WindowSize(), (PixelSize{540, 960}));
        EXPECT_GT(display.OutputSize().width, 0);
        BuildRenderDemo();
        for (int i = 0; i < 5; ++i) {
            SDL_PumpEvents();  // keep the window manager answered
            runtime.RunFrame(1.0f / 60);
        }

        // A drawn (not yet presented) frame shows the scene: the floor colour at the centre of a floor cell.
        display.Draw();
        Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        Vec2 floor = camera->WorldToScreen({4, 9, 0});
        EXPECT_TRUE(Near(display.ReadPixel(int(floor.x), int(floor.y)), {30, 60, 70, 255}, 2));
        display.Present();
    }
    EXPECT_EQ(Display::Current(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the video subsystem is shut down with the window";
}

}  // namespace
}  // namespace Engine::Testing
