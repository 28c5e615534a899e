/*
 * Checks a camera rig that follows weighted targets, mostly by calling MoveStep by hand and
 * reading the camera's local position. A step works out a delta towards the weighted centre of the
 * targets, passes it through the position hooks in ascending order and moves the camera by what
 * comes out. The fixture sets the smooth time to zero, so a step arrives in one go unless a test
 * asks for damping. Two hook classes play the part of game code: one holds the camera in a box,
 * the other logs its call and alters the delta.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/camera_rig.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

// Keeps the camera's position inside a box, as a level's bounds do.
class ClampHook : public CameraDeltaHook {
public:
    // Holds a reference to the rig because a hook is given only a delta and needs the current
    // position to clamp against; the rig must outlive the hook.
    ClampHook(CameraRig& rig, Rect box, int order = 1234) : rig_(rig), box_(box), order_(order) {}
    int HookOrder() const override { return order_; }
    // The rig is not told of the change, so it has to ask for HookOrder again before a later step.
    void SetOrder(int order) { order_ = order; }
    // Clamps the place the camera would reach, then turns that back into a delta. At x = 0 in a
    // box from -2 to 2, a delta of 9 gives 9, clamped to 2, so the new delta is 2. A camera
    // already outside is pulled to the edge even by a zero delta. z passes through unchanged.
    Vec3 AdjustCameraDelta(float, Vec3 d) override {
        Vec3 p = rig_.GetTransform().LocalPosition();
        return {std::clamp(p.x + d.x, box_.x, box_.XMax()) - p.x, std::clamp(p.y + d.y, box_.y, box_.YMax()) - p.y, d.z};
    }

private:
    CameraRig& rig_;
    Rect box_;
    int order_;
};

// Records the delta it saw and passes on a changed one.
class RecordingHook : public CameraDeltaHook {
public:
    RecordingHook(std::string name, int order, std::vector<std::string>& log, Vec3 add = {})
        : name_(std::move(name)), order_(order), log_(log), add_(add) {}
    int HookOrder() const override { return order_; }
    Vec3 AdjustCameraDelta(float, Vec3 d) override {
        log_.push_back(name_);
        // Stored before the addition, so a test reads the delta as it came in from the hook
        // before.
        seen = d;
        return d + add_;
    }
    Vec3 seen{};

private:
    std::string name_;
    int order_;
    std::vector<std::string>& log_;
    Vec3 add_;
};

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        cameraObject = Object::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        rig = &cameraObject->AddComponent<CameraRig>();
        // No damping by default, so tests can compare positions exactly.
        rig->SetSmoothTime(0);
        target = Object::Create("Hero");
    }
    // The local position, which differs from the world position once the camera has a parent.
    Vec3 CameraAt() const { return cameraObject->GetTransform().LocalPosition(); }

    // A member, so it exists before SetUp creates objects; Object::Create throws without a current
    // runtime. The pointers below own nothing.
    Runtime runtime;
    Object* cameraObject = nullptr;
    CameraRig* rig = nullptr;
    Object* target = nullptr;
};

TEST_F(CameraRigTest, TargetsAreAddedOnceAndRemoved) {
    EXPECT_FALSE(rig->HasCameraTarget(target->GetTransform()));
    rig->AddCameraTarget(target->GetTransform());
    rig->AddCameraTarget(target->GetTransform(), 0.5f, 0.5f);
    EXPECT_TRUE(rig->HasCameraTarget(target->GetTransform()));
    EXPECT_EQ(rig->CameraTargetCount(), 1u);
    // The second add replaced the influence of the existing entry instead of adding another.
    EXPECT_FLOAT_EQ(rig->CameraTargets()[0].influenceX, 0.5f);
    rig->RemoveCameraTarget(target->GetTransform());
    EXPECT_FALSE(rig->HasCameraTarget(target->GetTransform()));
    EXPECT_EQ(rig->CameraTargetCount(), 0u);
}

TEST_F(CameraRigTest, CenterOnTargetsMovesAtOnceKeepingZ) {
    target->GetTransform().SetPosition({3, 4, 0});
    // With this much damping a step would barely move the camera, so arriving exactly shows that
    // CenterOnTargets ignores it.
    rig->SetSmoothTime(10);
    rig->AddCameraTarget(target->GetTransform());
    rig->CenterOnTargets();
    EXPECT_EQ(CameraAt(), (Vec3{3, 4, -10}));
}

TEST_F(CameraRigTest, MoveStepFollowsWithDampingAndOnlyWhenStepped) {
    target->GetTransform().SetPosition({10, 0, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->SetSmoothTime(0.5f);
    runtime.PumpFrames(3);
    EXPECT_EQ(CameraAt(), (Vec3{0, 0, -10})) << "manual mode: frames alone do not move it";
    rig->MoveStep(0.5f);
    // A step covers 1 - exp(-step / smooth time) of the gap. Here 0.5 / 0.5 is 1, so the camera
    // covers about 63% of it and stands near 6.32.
    EXPECT_NEAR(CameraAt().x, 10 * (1 - std::exp(-1.0f)), 1e-4f);
    float before = CameraAt().x;
    rig->MoveStep(0.5f);
    EXPECT_GT(CameraAt().x, before);
    EXPECT_LT(CameraAt().x, 10.0f);
    // Each step leaves about 37% of the gap, so after fifty more it is far below the tolerance.
    for (int i = 0; i < 50; ++i) rig->MoveStep(0.5f);
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-3f);
    EXPECT_EQ(CameraAt().z, -10.0f);
    rig->MoveStep(0);  // a zero step moves nothing and must not divide by zero
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-3f);
}

TEST_F(CameraRigTest, UpdateModeStepsWithTheFrames) {
    target->GetTransform().SetPosition({5, 5, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->SetMode(CameraRig::UpdateMode::Update);
    runtime.PumpFrames(2);
    EXPECT_EQ(CameraAt(), (Vec3{5, 5, -10}));
}

TEST_F(CameraRigTest, WeightedCentreOfSeveralTargetsAndAxisFollowing) {
    Object* other = Object::Create("Other");
    target->GetTransform().SetPosition({0, 0, 0});
    other->GetTransform().SetPosition({4, 8, 0});
    rig->AddCameraTarget(target->GetTransform(), 1, 1);
    // x is (0 * 1 + 4 * 3) / (1 + 3) = 3. The vertical influence of 0 must also drop the offset of
    // 100, which would show at once in y.
    rig->AddCameraTarget(other->GetTransform(), 3, 0, 0, {0, 100});
    Vec3 mid = rig->TargetsMidPoint();
    EXPECT_FLOAT_EQ(mid.x, 3.0f);
    EXPECT_FLOAT_EQ(mid.y, 0.0f) << "the second target has no vertical influence";
    rig->SetFollowVertical(false);
    // Now the centre is at y = 6, yet the camera must stay at y = 0 and move only in x.
    target->GetTransform().SetPosition({0, 6, 0});
    rig->MoveStep(1);
    EXPECT_EQ(CameraAt(), (Vec3{3, 0, -10}));
}

TEST_F(CameraRigTest, BlendInAndOutOverTheirDurations) {
    Object* other = Object::Create("Other");
    other->GetTransform().SetPosition({10, 0, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->AddCameraTarget(other->GetTransform(), 1, 1, 1.0f);
    EXPECT_FLOAT_EQ(rig->TargetsMidPoint().x, 0.0f) << "not yet blended in";
    rig->MoveStep(0.5f);
    // Half way through the one second the second target counts with weight 0.5: 10 * 0.5 / (1 +
    // 0.5) is about 3.33. At full weight it is 10 / 2 = 5.
    EXPECT_NEAR(rig->TargetsMidPoint().x, 10 * 0.5f / 1.5f, 1e-4f);
    rig->MoveStep(0.5f);
    EXPECT_NEAR(rig->TargetsMidPoint().x, 5.0f, 1e-4f);
    rig->RemoveCameraTarget(other->GetTransform(), 1.0f);
    EXPECT_TRUE(rig->HasCameraTarget(other->GetTransform())) << "still blending out";
    // Blending advances with the steps, not with the frames, so this one step uses up the whole
    // duration and drops the target.
    rig->MoveStep(1.0f);
    EXPECT_FALSE(rig->HasCameraTarget(other->GetTransform()));
    EXPECT_FLOAT_EQ(rig->TargetsMidPoint().x, 0.0f);
}

TEST_F(CameraRigTest, DestroyedTargetsDropOut) {
    rig->AddCameraTarget(target->GetTransform());
    Object::DestroyImmediate(target);
    // The destroyed target is no longer counted even before the next step.
    EXPECT_EQ(rig->CameraTargetCount(), 0u);
    rig->MoveStep(0.1f);
    EXPECT_TRUE(rig->CameraTargets().empty());
    EXPECT_EQ(CameraAt(), (Vec3{0, 0, -10})) << "no target: the camera stays";
}

TEST_F(CameraRigTest, HooksRunInAscendingOrderEachSeeingTheLastOnesDelta) {
    std::vector<std::string> log;
    // The orders differ from the order of registration below, and the two hooks sharing order 7
    // must keep the order they were added in.
    RecordingHook late("late", 2000, log, {0, 0, 1});
    RecordingHook early("early", -5, log, {1, 0, 0});
    RecordingHook middleA("middle-a", 7, log);
    RecordingHook middleB("middle-b", 7, log);
    rig->AddPositionDeltaHook(late);
    rig->AddPositionDeltaHook(middleA);
    rig->AddPositionDeltaHook(early);
    rig->AddPositionDeltaHook(middleB);
    rig->AddPositionDeltaHook(early);  // once only
    target->GetTransform().SetPosition({2, 3, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->MoveStep(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "middle-a", "middle-b", "late"}));
    EXPECT_EQ(early.seen, (Vec3{2, 3, 0}));
    EXPECT_EQ(middleA.seen, (Vec3{3, 3, 0}));
    EXPECT_EQ(late.seen, (Vec3{3, 3, 0}));
    // The delta starts as (2, 3, 0), early makes it (3, 3, 0), the middle ones pass it on and late
    // adds 1 to z, which takes the camera from -10 to -9.
    EXPECT_EQ(CameraAt(), (Vec3{3, 3, -9}));

    log.clear();
    rig->RemovePositionDeltaHook(middleA);
    EXPECT_FALSE(rig->HasPositionDeltaHook(middleA));
    rig->MoveStep(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "middle-b", "late"}));
}

TEST_F(CameraRigTest, ClampHookStopsExactlyAtTheBoxEdge) {
    // Rect takes a corner and a size, so the box spans -2 to 2 in x and -3 to 3 in y.
    ClampHook clamp(*rig, Rect(-2, -3, 4, 6));
    rig->AddPositionDeltaHook(clamp);
    target->GetTransform().SetPosition({9, 1, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->MoveStep(0.1f);
    EXPECT_EQ(CameraAt(), (Vec3{2, 1, -10}));
    target->GetTransform().SetPosition({-9, -9, 0});
    // Centring skips the damping but not the hooks: the clamp still applies.
    rig->CenterOnTargets();
    EXPECT_EQ(CameraAt(), (Vec3{-2, -3, -10}));
    rig->RemovePositionDeltaHook(clamp);
    rig->CenterOnTargets();
    EXPECT_EQ(CameraAt(), (Vec3{-9, -9, -10}));
}

TEST_F(CameraRigTest, HookOrderCanChangeBetweenSteps) {
    std::vector<std::string> log;
    // The clamp first, then a hook that pushes 5 more to the right: the push escapes the box.
    ClampHook clamp(*rig, Rect(-1, -1, 2, 2), 1);
    RecordingHook push("push", 2, log, {5, 0, 0});
    rig->AddPositionDeltaHook(clamp);
    rig->AddPositionDeltaHook(push);
    // Without targets the rig's own delta is zero, but the hooks still run, so the push alone
    // moves the camera to 5.
    rig->MoveStep(0.1f);
    EXPECT_EQ(CameraAt().x, 5.0f);
    // With the clamp last it wins.
    clamp.SetOrder(3);
    rig->MoveStep(0.1f);
    // From x = 5 the push asks for 10, the clamp brings that to 1 and returns a delta of -4.
    EXPECT_EQ(CameraAt().x, 1.0f);
}

TEST_F(CameraRigTest, ParentedRigWorksInItsParentSpace) {
    Object* holder = Object::Create("Holder");
    holder->GetTransform().SetPosition({100, 0, 0});
    cameraObject->SetParent(holder, false);
    // Set explicitly, so the start does not depend on what SetParent made of the position.
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    target->GetTransform().SetPosition({103, 2, 0});
    rig->AddCameraTarget(target->GetTransform());
    rig->CenterOnTargets();
    // The target's world x of 103 is 3 in the holder's space, since the holder stands at 100.
    EXPECT_EQ(CameraAt(), (Vec3{3, 2, -10}));
    EXPECT_EQ(cameraObject->GetTransform().Position(), (Vec3{103, 2, -10}));
}

TEST_F(CameraRigTest, GameCameraIsTheCameraBesideTheRig) {
    EXPECT_EQ(rig->GameCamera(), cameraObject->GetComponent<Camera>());
    Object* bare = Object::Create("Bare");
    EXPECT_EQ(bare->AddComponent<CameraRig>().GameCamera(), nullptr);
}

}  // namespace
}  // namespace Engine
