// Opens a real window on the X display (run under xvfb-run when there is no desktop).
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_demo.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/support/gl_libraries.h"
#include "tests/support/private_x_server.h"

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

// What the window shows on the X display, read back from the X server (GL reads only what was drawn).
std::shared_ptr<Image> CaptureShown(Display& display) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(display.Window(), &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    // SDL has libX11 loaded; the test takes XGetImage from it rather than linking it.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return nullptr;
    using GetImage = XImage* (*)(::Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int);
    auto getImage = reinterpret_cast<GetImage>(dlsym(x11, "XGetImage"));
    const PixelSize size = display.OutputSize();
    XImage* shot = getImage != nullptr ? getImage(wm.info.x11.display, wm.info.x11.window, 0, 0, size.width,
                                                  size.height, AllPlanes, ZPixmap)
                                       : nullptr;
    dlclose(x11);
    if (shot == nullptr) return nullptr;
    auto image = Image::Create(size.width, size.height, kBlack);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const unsigned long v = XGetPixel(shot, x, y);
            auto channel = [v](unsigned long mask) {
                return static_cast<std::uint8_t>((v & mask) >> std::countr_zero(mask));
            };
            image->SetPixel(x, y, {channel(shot->red_mask), channel(shot->green_mask), channel(shot->blue_mask), 255});
        }
    XDestroyImage(shot);
    return image;
}

int PixelsDiffering(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Color32 p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            n += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    return n;
}

// Sets the window's size and waits for the X server to have made it so.
bool ResizeWindow(Display& display, PixelSize size) {
    SDL_SetWindowSize(display.Window(), size.width, size.height);
    for (int i = 0; i < 50 && display.WindowSize() != size; ++i) {
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    return display.WindowSize() == size;
}

// How many pixels of what the window shows differ from the same frame drawn whole (-1: not read back).
int PixelsShownUnlikeTheWholeFrame(Display& display) {
    auto shown = CaptureShown(display);
    display.Draw();
    auto whole = display.Capture();
    display.Present();
    if (shown == nullptr || whole == nullptr) return -1;
    return PixelsDiffering(*shown, *whole);
}

// A window alone on an X server of its own: what it shows is read back from the server, and no other
// test's window (they share the display, and run side by side) may cover it meanwhile.
class WindowAlone : public WindowSmoke {
protected:
    void SetUp() override {
        WindowSmoke::SetUp();
        if (IsSkipped()) return;
        const std::optional<std::string> name = server_.Start();
        if (!name) GTEST_SKIP() << "Xvfb did not start";
        display_.emplace("DISPLAY", name->c_str());
    }
    void TearDown() override {
        display_.reset();
        server_.Stop();
    }

    // The demo's moving hero.
    static Object* Hero(Runtime& runtime) {
        for (Object* root : runtime.RootObjects())
            if (root->Name() == "Hero") return root;
        return nullptr;
    }

private:
    PrivateXServer server_;
    std::optional<ScopedEnv> display_;
};

// The game's window shows its frames in parts where its GL can: a frame that changed in places (the
// demo's particles and trail as the hero moves) is drawn and shown only there, and the window then shows
// exactly the picture of the frame drawn whole.
TEST_F(WindowAlone, AFrameChangedInPlacesIsDrawnAndShownOnlyThereWithTheWholeFramesPixels) {
    Runtime runtime;
    Display display;
    if (!display.DrawsChangesOnly()) GTEST_SKIP() << "this window's GL cannot show parts of its picture";
    BuildRenderDemo();
    Object* hero = Hero(runtime);
    ASSERT_NE(hero, nullptr);
    // A sprite that jumps: the place it left must be drawn again too.
    Object* jumper = Object::Create("Jumper");
    jumper->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect)).SetColor(Color(1, 0.5f, 0, 1));
    for (int i = 0; i < 5; ++i) {
        SDL_PumpEvents();
        runtime.RunFrame(1.0f / 60);
    }
    for (int step = 0; step < 6; ++step) {
        const auto counts = display.Frames();
        Vec3 at = hero->GetTransform().Position();
        hero->GetTransform().SetPosition({at.x + 0.25f, at.y, at.z});
        jumper->GetTransform().SetPosition({static_cast<float>(step % 3) * 2.5f, 1, 0});
        runtime.RunFrame(1.0f / 60);
        ASSERT_EQ(display.Frames().drawn, counts.drawn + 1) << "step " << step;
        EXPECT_EQ(display.Frames().partial, counts.partial + 1) << "step " << step << ": drawn in parts";
        auto drawnInParts = display.Capture();
        auto shownInParts = CaptureShown(display);
        ASSERT_NE(drawnInParts, nullptr);
        ASSERT_NE(shownInParts, nullptr);
        display.Draw();  // the same frame, drawn whole
        auto whole = display.Capture();
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(PixelsDiffering(*drawnInParts, *whole), 0) << "step " << step << ": drawn";
        EXPECT_EQ(PixelsDiffering(*shownInParts, *whole), 0) << "step " << step << ": shown";
        display.Present();
    }
    const auto counts = display.Frames();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(display.Window());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    runtime.RunFrame(1.0f / 60);
    EXPECT_EQ(display.Frames().drawn, counts.drawn + 1);
    EXPECT_EQ(display.Frames().partial, counts.partial) << "an exposed window is drawn whole";
}

// A window that grows or shrinks while its frames are shown in parts goes on showing them (sizes that
// stay on the test screen, where the window is read back): the first
// frame at a new size is swapped in (a copy from the buffers of the old size was refused by the X
// server, and the refusal's default handler ended the program), and the window then shows the frame.
TEST_F(WindowAlone, AWindowThatGrowsOrShrinksWhileShownInPartsShowsItsFrames) {
    Runtime runtime;
    Display display;
    if (!display.DrawsChangesOnly()) GTEST_SKIP() << "this window's GL cannot show parts of its picture";
    BuildRenderDemo();
    Object* hero = Hero(runtime);
    ASSERT_NE(hero, nullptr);
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Vec3 at = hero->GetTransform().Position();
            hero->GetTransform().SetPosition({at.x + 0.05f, at.y, at.z});
            SDL_PumpEvents();
            runtime.RunFrame(1.0f / 60);
        }
    };
    frames(5);
    for (const PixelSize size : {PixelSize{700, 980}, PixelSize{300, 500}, PixelSize{860, 960}}) {
        const auto before = display.Frames();
        ASSERT_TRUE(ResizeWindow(display, size));
        frames(5);
        EXPECT_GT(display.Frames().partial, before.partial) << size.width << "x" << size.height << ": in parts again";
        EXPECT_EQ(PixelsShownUnlikeTheWholeFrame(display), 0) << size.width << "x" << size.height;
    }
}

// A still picture (a menu) when the window changes size: the frame at the new size is the only one drawn,
// and the driver may size its buffers only when that frame is swapped in, after it was drawn into the old
// ones. The window must not go on showing that frame, cut to the old buffers.
TEST_F(WindowAlone, AStillPictureIsShownWholeAfterTheWindowChangedSize) {
    Runtime runtime;
    Display display;
    Object* cameraObject = Object::Create("Camera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject->AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor({0.08f, 0.09f, 0.14f, 1});
    for (int i = 0; i < 4; ++i) {
        Object* block = Object::Create("Block");
        block->GetTransform().SetPosition({static_cast<float>(i) * 1.5f - 2.25f, static_cast<float>(i) - 1.5f, 0});
        block->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect)).SetColor(Color(1, 0.25f * i, 0, 1));
    }
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            SDL_PumpEvents();
            runtime.RunFrame(1.0f / 60);
        }
    };
    frames(5);
    for (const PixelSize size : {PixelSize{900, 600}, PixelSize{700, 980}, PixelSize{540, 960}}) {
        ASSERT_TRUE(ResizeWindow(display, size));
        frames(5);
        EXPECT_EQ(PixelsShownUnlikeTheWholeFrame(display), 0) << size.width << "x" << size.height;
    }
}

TEST_F(WindowSmoke, AWindowAskedToDrawEveryFrameWholeDoesSo) {
    Runtime runtime;
    Display display(DisplayOptions{.drawChangesOnly = false});
    EXPECT_FALSE(display.DrawsChangesOnly());
    BuildRenderDemo();
    for (int i = 0; i < 5; ++i) {
        SDL_PumpEvents();
        runtime.RunFrame(1.0f / 60);
    }
    EXPECT_GT(display.Frames().drawn, 0u);
    EXPECT_EQ(display.Frames().partial, 0u);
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
