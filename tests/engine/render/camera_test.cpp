/*
 * Checks how a camera maps between world and screen, how its view follows the output, and which
 * camera counts as the main one. The fixture supplies a camera of orthographic size 5 and a 100 x
 * 100 display, which gives 10 pixels per world unit. The cases ask the camera directly without
 * running a frame, and the output is looked up when asked, so replacing or dropping the display
 * changes the answers at once.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_util.h"

namespace Engine::Testing {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, WorldToScreenPutsTheCameraAtTheCentreWithYDown) {
    camera->GetTransform().SetPosition({3, -2, -10});
    EXPECT_EQ(camera->WorldToScreen({3, -2, 0}), (Vec2{50, 50}));
    EXPECT_EQ(camera->WorldToScreen({4, -2, 0}), (Vec2{60, 50}));
    EXPECT_EQ(camera->WorldToScreen({3, -1, 0}), (Vec2{50, 40})) << "world up is screen up (smaller y)";
    // Five units left and five up of the camera: x is 50 - 5 * 10 = 0 and y is 50 - 5 * 10 = 0,
    // the top left corner.
    EXPECT_EQ(camera->WorldToScreen({-2, 3, 0}), (Vec2{0, 0}));
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    struct Case {
        Vec3 cameraAt;
        float size;
        Vec2 world;
    };
    const Case cases[] = {{{0, 0, -10}, 5, {0, 0}},      {{0, 0, -10}, 5, {4.5f, -3.25f}},
                          {{7, 3, -10}, 2.5f, {6, 4}}, {{-12, 40, 0}, 11, {-20.5f, 33.75f}},
                          {{0, 0, 0}, 0.5f, {0.1f, 0.2f}}};
    for (const Case& c : cases) {
        camera->GetTransform().SetPosition(c.cameraAt);
        camera->SetOrthographicSize(c.size);
        // The depth of 5 is lost on the way to the screen, so the way back is expected on the
        // plane z = 0.
        Vec2 screen = camera->WorldToScreen({c.world.x, c.world.y, 5});
        Vec3 back = camera->ScreenToWorld(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST_F(CameraTest, AspectAndViewFollowTheOutput) {
    // The old display has to go first: make_unique would build the new one before the assignment
    // destroys the old, and a second display at a time is refused.
    display.reset();
    display = std::make_unique<Display>(DisplayOptions{.width = 200, .height = 400, .headless = true});
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    // The orthographic size is half the view's height, so 400 pixels show 2 * 5 units, 40 pixels
    // each; the width is then 200 / 40 = 5 units.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 40.0f);
    Rect view = camera->ViewRect();
    EXPECT_FLOAT_EQ(view.x, -2.5f);
    EXPECT_FLOAT_EQ(view.y, -5.0f);
    EXPECT_FLOAT_EQ(view.width, 5.0f);
    EXPECT_FLOAT_EQ(view.height, 10.0f);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // Zero ends the override, and the aspect comes from the output again, 200 / 400.
    camera->SetAspect(0);
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
}

TEST_F(CameraTest, WithoutADisplayTheDefaultPortraitOutputIsUsed) {
    display.reset();
    EXPECT_EQ(camera->OutputSize(), Camera::kDefaultOutput);
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    EXPECT_EQ(Camera::Main(), camera);
    Object* second = Object::Create("Second");
    Camera& other = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &other);
    // Disabling took the camera out of the queue, and enabling puts it at the end: the order is
    // now other, camera. Destroying the second object leaves this camera first once more.
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &other) << "re-enabled cameras queue behind";
    Object::DestroyImmediate(second);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, OrthographicSizeStaysPositive) {
    // A size kept at 0 would make the pixels per unit a division by zero, so the setter must store
    // something above it.
    camera->SetOrthographicSize(0);
    EXPECT_GT(camera->OrthographicSize(), 0.0f);
    Vec2 s = camera->WorldToScreen({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST_F(CameraTest, ClonedCameraKeepsItsSettings) {
    camera->SetOrthographicSize(3);
    camera->SetBackgroundColor({0.5f, 0, 0, 1});
    Camera* clone = Object::Instantiate(*camera);
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->OrthographicSize(), 3.0f);
    EXPECT_EQ(clone->BackgroundColor(), (Color{0.5f, 0, 0, 1}));
}

}  // namespace
}  // namespace Engine::Testing
