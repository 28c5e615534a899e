// Opens a real window on the X display (run under xvfb-run when there is no desktop).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_demo.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/support/gl_libraries.h"

namespace Engine::Testing {
namespace {

// Windows on the X display through SDL's X11 driver; skipped without a display.
class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        const char* x = std::getenv("DISPLAY");
        if (x == nullptr || *x == '\0') GTEST_SKIP() << "no DISPLAY: run under xvfb-run to open a real window";
        KeepGlLibrariesLoaded();
    }
    ScopedEnv driver_{"SDL_VIDEODRIVER", "x11"};
};

TEST_F(WindowSmoke, OpensPresentsFramesAndClosesCleanly) {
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

// The window's picture can be spoilt behind the program's back (covered and uncovered, resized): the
// frame after such an event is drawn and presented even when nothing in the game changed.
TEST_F(WindowSmoke, AnUnchangedFrameIsPresentedAgainAfterTheWindowWasExposedOrResized) {
    Runtime runtime;
    Display display;
    Object* cam = Object::Create("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>().SetBackgroundColor(Color::Black());
    Object::Create("Sprite")->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect)).SetSize({100, 100});
    auto settle = [&] {
        for (int i = 0; i < 5; ++i) {
            SDL_PumpEvents();
            runtime.RunFrame(1.0f / 60);
        }
    };
    settle();
    auto drawn = display.Frames().drawn;
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(display.Frames().drawn, drawn) << "nothing changed: nothing drawn";

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(display.Window());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(display.Frames().drawn, drawn + 1) << "exposed: drawn again";
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(display.Frames().drawn, drawn + 1);

    SDL_SetWindowSize(display.Window(), 400, 700);
    for (int i = 0; i < 50 && display.WindowSize() != PixelSize{400, 700}; ++i) {
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    runtime.RunFrame(1.0f / 60);
    EXPECT_GE(display.Frames().drawn, drawn + 2) << "resized: drawn again";
    display.Draw();
    EXPECT_TRUE(Near(display.ReadPixel(display.OutputSize().width / 2, display.OutputSize().height / 2), kWhite, 0));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace
}  // namespace Engine::Testing
