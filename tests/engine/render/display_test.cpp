/*
 * Draws frames into a headless 100 x 100 output and reads pixels back, and checks when a display
 * may be opened, replaced or refused. DisplayTest cases use the fixture's display, camera and
 * runtime: Frame runs the runtime's stages, in which an attached display draws, while Draw and
 * SaveScreenshot draw outside them. DisplayWindow cases open displays of their own and steer SDL's
 * choice of video driver through environment variables. Only one display may exist at a time, so a
 * case that wants another destroys the current one first.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

using DisplayTest = RenderTest;

TEST_F(DisplayTest, HeadlessFrameIsClearedToTheMainCameraBackground) {
    camera->SetBackgroundColor({0, 0, 1, 1});
    Frame();
    EXPECT_TRUE(display->Headless());
    EXPECT_EQ(display->OutputSize(), (PixelSize{100, 100}));
    EXPECT_TRUE(Near(Pixel(0, 0), kBlue, 0));
    EXPECT_TRUE(Near(Pixel(99, 99), kBlue, 0));
}

TEST_F(DisplayTest, WithoutACameraTheFrameIsBlackAndWorldSpriteIsNotDrawn) {
    camera->SetEnabled(false);
    Object* o = Object::Create("Sprite");
    // Far larger than the 10 x 10 units in view, so the pixel read below would be white if the
    // sprite were drawn at all.
    o->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect)).SetSize({100, 100});
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kBlack, 0));
}

TEST_F(DisplayTest, RenderStageDrawsOnlyWhileAttached) {
    Object* o = Object::Create("Sprite");
    auto& sprite = o->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    sprite.SetSize({2, 2});
    // The fixture's display starts out attached, so it is detached to get a frame in which the
    // Render stage has nothing to call.
    display->DetachFromRuntime();
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kBlack, 0)) << "nothing drawn before attaching";
    display->AttachToRuntime(*runtime);
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kWhite, 0));
}

TEST_F(DisplayTest, ScreenshotIsAPngOfTheFrame) {
    Object* o = Object::Create("Sprite");
    auto& sprite = o->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    sprite.SetSize({2, 2});
    sprite.SetColor({1, 0, 0, 1});
    TempFolder folder;
    auto file = folder.Path() / "shot.png";
    // No Frame runs before this, so saving has to draw the scene itself.
    ASSERT_TRUE(display->SaveScreenshot(file));
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    auto shot = Image::FromSurface(raw);
    EXPECT_EQ(shot->Width(), 100);
    EXPECT_EQ(shot->Height(), 100);
    // At 10 pixels per unit the 2 x 2 sprite covers pixels 40 to 60 on both axes; (50, 50) lies
    // within it and (5, 5) on the background.
    EXPECT_TRUE(Near(shot->PixelAt(50, 50), kRed, 0));
    EXPECT_TRUE(Near(shot->PixelAt(5, 5), kBlack, 0));
}

TEST_F(DisplayTest, ScreenshotToAnUnwritablePlaceAnswersFalseAndLogs) {
    LogCapture log;
    EXPECT_FALSE(display->SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("Cannot write the screenshot"));
}

TEST_F(DisplayTest, OnlyOneDisplayAtATime) {
    // Refused while the fixture's display lives; the failed attempt must leave that one as the
    // current display.
    EXPECT_THROW(Display(DisplayOptions{.headless = true}), DisplayError);
    EXPECT_EQ(Display::Current(), display.get());
}

TEST_F(DisplayTest, ReadPixelOutsideTheOutputIsTransparent) {
    Frame();
    // Valid coordinates run from 0 to 99, so -1 and 100 are the nearest ones outside. Zero alpha
    // tells them apart from an opaque black pixel.
    EXPECT_EQ(Pixel(-1, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(Pixel(0, 100), (Color32{0, 0, 0, 0}));
}

TEST_F(DisplayTest, TexturesAreMadeAgainForANewDisplay) {
    Object* o = Object::Create("Sprite");
    auto& sprite = o->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    sprite.SetSize({2, 2});
    Frame();
    // Kept as a number because the display it names is about to be destroyed.
    std::uint64_t first = display->Serial();
    display.reset();
    EXPECT_FALSE(Display::IsLive(first));
    display = std::make_unique<Display>(DisplayOptions{.width = 100, .height = 100, .headless = true});
    EXPECT_NE(display->Serial(), first);
    // The sprite still has the image drawn by the old display. An SDL texture belongs to the
    // renderer that made it, so the image needs a new one here.
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kWhite, 0));
}

TEST_F(DisplayTest, AFrameLikeTheOneShownIsNotDrawnAgainAndAChangedOneIs) {
    Object* o = Object::Create("Sprite");
    auto picture = Image::Create(4, 4, kRed);
    auto& sprite = o->AddComponent<SpriteRenderer>(Sprite::FromImage(picture));
    sprite.SetSize({2, 2});
    Frame();
    Frame();
    // The first frame had nothing to compare with and was drawn; the second matched it and was
    // skipped.
    EXPECT_EQ(display->Frames().drawn, 1u);
    EXPECT_EQ(display->Frames().skipped, 1u);
    EXPECT_TRUE(Near(Pixel(50, 50), kRed, 0)) << "the skipped frame's picture is still there";

    // A changed picture is a new texture: the frame is drawn again.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, kBlue);
    Frame();
    EXPECT_EQ(display->Frames().drawn, 2u);
    EXPECT_TRUE(Near(Pixel(50, 50), kBlue, 0));

    // So is a moved sprite, and a changed tint.
    o->GetTransform().SetPosition({3, 0, 0});
    // Three units to the right is 50 + 3 * 10 = 80, so the sprite now covers 70 to 90 and the old
    // place shows the background again.
    Frame();
    EXPECT_TRUE(Near(Pixel(80, 50), kBlue, 0));
    EXPECT_TRUE(Near(Pixel(50, 50), kBlack, 0));
    sprite.SetColor({0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(Pixel(80, 50), kBlack, 0)) << "a blue picture tinted green";
    // Drawn are the first frame, the changed picture, the move and the tint; skipped is only the
    // second frame.
    EXPECT_EQ(display->Frames().drawn, 4u);
    EXPECT_EQ(display->Frames().skipped, 1u);
}

TEST_F(DisplayTest, AFrameDrawnForAScreenshotIsWhatTheNextFrameComparesWith) {
    Object* o = Object::Create("Sprite");
    auto& sprite = o->AddComponent<SpriteRenderer>(Sprite::Solid(SolidShape::Rect));
    sprite.SetSize({2, 2});
    Frame();
    sprite.SetColor({1, 0, 0, 1});
    display->Draw();  // a screenshot's frame, drawn outside the Render stage
    sprite.SetColor({1, 1, 1, 1});
    // This frame equals the first one. Compared with that instead of the red one drawn in between,
    // it would be skipped and leave red in the output.
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), kWhite, 0)) << "the offscreen picture held the red frame: draw again";
    // The two runtime frames; the direct Draw is not counted.
    EXPECT_EQ(display->Frames().drawn, 2u);
}

TEST(DisplayWindow, OpeningWithoutADisplayThrowsAClearMessage) {
    // Set before the display is built, because SDL reads these variables when its video part
    // starts. A null value stands for a variable that is not set.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    try {
        Display d(DisplayOptions{.attachToRuntime = false});
        FAIL() << "a window opened without a display";
    } catch (const DisplayError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Cannot open a window"), std::string::npos) << m;
        EXPECT_NE(m.find("xvfb-run"), std::string::npos) << m;
    }
    // A constructor that throws must not leave its half-built display registered as current.
    EXPECT_EQ(Display::Current(), nullptr);
}

TEST(DisplayWindow, SdlsInvisibleFallbackDriversAreNotTakenForAScreen) {
    // With no display and no driver asked for, SDL would fall back to its "offscreen" driver.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    try {
        // Both outcomes are accepted: a driver with a real screen opens, or the constructor
        // throws. What is ruled out is success on a driver that shows nothing.
        Display d(DisplayOptions{.attachToRuntime = false});
        // Only a real screen (say a console's KMS device) may open.
        std::string name = SDL_GetCurrentVideoDriver();
        EXPECT_NE(name, "offscreen");
        EXPECT_NE(name, "dummy");
    } catch (const DisplayError& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot open a window"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Display::Current(), nullptr);
    // Holds on either path: the display was destroyed at the end of the try block or never
    // finished, and both must shut SDL's video part down.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(DisplayWindow, BadSizeIsRefused) {
    // Headless, so that a missing screen can't be the reason for the exception.
    EXPECT_THROW(Display(DisplayOptions{.width = 0, .headless = true}), DisplayError);
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST(DisplayWindow, WithoutAHardwareRendererTheWindowUsesTheSoftwareOne) {
    // SDL's dummy video driver has windows but no GPU.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    // Declared before the display, so it is destroyed after it and outlives the attachment.
    Runtime runtime;
    Display display(DisplayOptions{.width = 60, .height = 80});
    EXPECT_FALSE(display.Headless());
    EXPECT_FALSE(display.Accelerated());
    EXPECT_EQ(display.RendererName(), "software");
    EXPECT_EQ(display.WindowSize(), (PixelSize{60, 80}));
    Object* cam = Object::Create("Camera");
    cam->AddComponent<Camera>().SetBackgroundColor({0, 1, 0, 1});
    // Draws directly, so the pixel can be checked without a runtime frame; the RunFrame below then
    // takes the same window through the Render stage.
    display.Draw();
    EXPECT_TRUE(Near(display.ReadPixel(30, 40), kGreen, 0));
    runtime.RunFrame(1.0f / 60);
}

}  // namespace
}  // namespace Engine::Testing
