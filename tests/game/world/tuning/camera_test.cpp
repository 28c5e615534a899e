/*
 * Checks how the cameras follow the character and how a viewport's size follows from its units and
 * aspect. The adaptor tests call Process by hand and read the rig's position after it: an empty
 * rig jumps to the character, while one that already has a target moves by smoothed steps. A
 * boundary works through a hook on the rig that trims each movement, so setting or clearing it
 * adds or removes that hook. The viewport tests work out sizes and corners from an orthographic
 * size that is half the view's height.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "game/world/tuning/camera_adaptor.h"
#include "game/world/tuning/default_camera.h"
#include "game/world/tuning/viewport_handler.h"
#include "tests/game/world/character/level_rig.h"

namespace Ruskel::Testing {
namespace {

class CameraAdaptorTest : public LevelRig {
protected:
    CameraAdaptorTest() {
        Engine::Object* object = Engine::Object::Create("Camera");
        camera = &object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
        // With a half-height of 5 and an aspect of 0.5, the view is 10 units high and 5 wide; the
        // boundary numbers below rest on this.
        camera->SetAspect(0.5f);
        rig = &object->AddComponent<Engine::CameraRig>();
        rig->SetSmoothTime(0.5f);
        // Built here and not as a plain member, because it needs the rig component, which exists
        // only from this point on.
        adaptor = std::make_unique<CameraAdaptor>(*rig);
    }
    Engine::Vec3 CameraAt() const { return rig->GetTransform().Position(); }

    Engine::Camera* camera = nullptr;
    Engine::CameraRig* rig = nullptr;
    std::unique_ptr<CameraAdaptor> adaptor;
};

TEST_F(CameraAdaptorTest, AnEmptyRigTakesTheCharacterAndCentresOnItAtOnce) {
    Character& c = Spawn({6, 4});
    adaptor->Process(c, kStep);
    EXPECT_TRUE(rig->HasCameraTarget(c.GetTransform()));
    EXPECT_EQ(rig->CameraTargetCount(), 1u);
    // Reached in a single step despite the smooth time of 0.5, so the first target is a jump and
    // not a glide.
    EXPECT_NEAR(CameraAt().x, 6, 1e-5f);
    EXPECT_NEAR(CameraAt().y, 4, 1e-5f);
    EXPECT_EQ(adaptor->HookOrder(), 1234);
}

TEST_F(CameraAdaptorTest, ARigFollowingSomethingElseSwitchesToTheCharacterWithoutAJump) {
    Engine::Object* other = Engine::Object::Create("Other");
    // With a target already present, the adaptor has to swap it for the character, and the rig
    // must not end up following both.
    rig->AddCameraTarget(other->GetTransform());
    Character& c = Spawn({6, 0});
    adaptor->Process(c, kStep);
    EXPECT_FALSE(rig->HasCameraTarget(other->GetTransform()));
    EXPECT_TRUE(rig->HasCameraTarget(c.GetTransform()));
    EXPECT_EQ(rig->CameraTargetCount(), 1u);
    // Strictly between 0 and 6: the camera has started to move but has not jumped.
    EXPECT_GT(CameraAt().x, 0.0f);  // one smoothed step towards the character
    EXPECT_LT(CameraAt().x, 6.0f);
}

TEST_F(CameraAdaptorTest, ARigFollowingTheCharacterOnlyMovesOneStep) {
    Character& c = Spawn({0, 0});
    adaptor->Process(c, kStep);
    c.GetTransform().SetLocalPosition({10, 0, 0});
    const float before = CameraAt().x;
    // The character is already the target, so this call adds no second one and does not centre
    // again; it only takes one smoothed step towards x = 10.
    adaptor->Process(c, kStep);
    EXPECT_EQ(rig->CameraTargetCount(), 1u);
    EXPECT_GT(CameraAt().x, before);
    EXPECT_LT(CameraAt().x, 10.0f);
}

TEST_F(CameraAdaptorTest, TheBoundaryKeepsTheCameraInsideTheLevelsBox) {
    // The view is 5 x 10 units; a level of 20 x 8 cells leaves 15 units of travel across and none up.
    adaptor->SetBoundary(20, 8);
    // Cells are centred on whole numbers, so 20 columns span -0.5 to 19.5; taking off the
    // half-width of 2.5 leaves 2 to 17. The 8 rows span -0.5 to 7.5, less than the view's height
    // of 10, so both vertical limits fall on the middle, 3.5.
    const Engine::Bounds2D box = adaptor->Boundary();
    EXPECT_FLOAT_EQ(box.min.x, 2.0f);
    EXPECT_FLOAT_EQ(box.max.x, 17.0f);
    EXPECT_FLOAT_EQ(box.min.y, 3.5f);
    EXPECT_FLOAT_EQ(box.max.y, 3.5f);
    EXPECT_TRUE(rig->HasPositionDeltaHook(*adaptor));

    rig->GetTransform().SetLocalPosition({16, 3.5f, -10});
    // From x = 16, a move of 3 would reach 19; the limit of 17 cuts it to 1. Vertically the camera
    // is already at its only allowed height, so -2 becomes 0, and the depth passes through
    // unchanged.
    const Engine::Vec3 d = adaptor->AdjustCameraDelta(kStep, {3, -2, 0.25f});
    EXPECT_FLOAT_EQ(d.x, 1.0f);  // stops exactly at the right edge
    EXPECT_FLOAT_EQ(d.y, 0.0f);
    EXPECT_FLOAT_EQ(d.z, 0.25f);

    // Following a character far outside, the camera ends on the edge.
    Character& c = Spawn({40, -9});
    // Enough steps for the smoothing to settle, so the result is the edge itself and not a point
    // on the way.
    for (int i = 0; i < 200; ++i) adaptor->Process(c, kStep);
    EXPECT_NEAR(CameraAt().x, 17.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 3.5f, 1e-4f);

    adaptor->ClearBoundary();
    EXPECT_FALSE(rig->HasPositionDeltaHook(*adaptor));
}

TEST_F(CameraAdaptorTest, DefaultCameraJumpsToTheCharacterKeepingItsDepth) {
    camera->GetTransform().SetPosition({0, 0, -10});
    DefaultCamera follow(*camera);
    Character& c = Spawn({3, 7});
    // One call is enough: this camera does not smooth. It takes x and y from the character and
    // keeps its own z of -10.
    follow.Process(c, kStep);
    EXPECT_EQ(camera->GetTransform().Position(), (Engine::Vec3{3, 7, -10}));
}

class ViewportHandlerTest : public LevelRig {};

TEST_F(ViewportHandlerTest, PortraitFitsTheUnitsAcrossTheHeight) {
    Engine::Object* object = Engine::Object::Create("Camera");
    object->GetTransform().SetPosition({2, 3, -10});
    auto& camera = object->AddComponent<Engine::Camera>();
    camera.SetAspect(0.5f);
    auto& viewport = object->AddComponent<ViewportHandler>(1.0f, ViewportHandler::Constraint::Portrait);
    // One unit across the height gives a half-height of 0.5, set as soon as the component is
    // added. The width is 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 0.5f);
    EXPECT_FLOAT_EQ(viewport.Height(), 1.0f);
    EXPECT_FLOAT_EQ(viewport.Width(), 0.5f);
    // From the centre (2, 3), half the width is 0.25 and half the height is 0.5, giving (1.75,
    // 2.5). The points lie at z = 0 and not at the camera's depth.
    EXPECT_EQ(viewport.BottomLeft(), (Engine::Vec3{1.75f, 2.5f, 0}));
    EXPECT_EQ(viewport.MiddleCenter(), (Engine::Vec3{2, 3, 0}));
    EXPECT_EQ(viewport.TopRight(), (Engine::Vec3{2.25f, 3.5f, 0}));
    EXPECT_EQ(viewport.BottomCenter(), (Engine::Vec3{2, 2.5f, 0}));
    EXPECT_EQ(viewport.MiddleLeft(), (Engine::Vec3{1.75f, 3, 0}));
    EXPECT_EQ(viewport.TopCenter(), (Engine::Vec3{2, 3.5f, 0}));
}

TEST_F(ViewportHandlerTest, LandscapeFitsTheUnitsAcrossTheWidth) {
    // Ten units across the width at an aspect of 2 make a height of 5, and half of that is 2.5.
    EXPECT_FLOAT_EQ(ViewportHandler::ComputeOrthographicSize(10, ViewportHandler::Constraint::Landscape, 2), 2.5f);
    Engine::Object* object = Engine::Object::Create("Camera");
    auto& camera = object->AddComponent<Engine::Camera>();
    camera.SetAspect(0.5625f);
    auto& viewport = object->AddComponent<ViewportHandler>(9.0f, ViewportHandler::Constraint::Landscape);
    EXPECT_FLOAT_EQ(viewport.Width(), 9.0f);
    // The width is fixed and the height follows: 9 / 0.5625 = 16.
    EXPECT_FLOAT_EQ(viewport.Height(), 16.0f);
    EXPECT_EQ(viewport.GetCamera(), &camera);
}

}  // namespace
}  // namespace Ruskel::Testing
