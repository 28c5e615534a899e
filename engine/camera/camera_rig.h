#pragma once
// CameraRig: moves its object (normally the one carrying the Camera) to follow a set of targets.
//
// Targets are transforms with an influence per axis and an offset; the rig aims at their weighted
// centre (per axis: sum of position * influence * blend / sum of influence * blend) plus its own
// offset. A target added or removed with a duration blends its weight in or out over that time; with
// no duration it counts fully at once (or is gone at once). Destroyed targets drop out.
//
// The rig moves only when told: MoveStep(dt) in the default Manual mode (the game steps it with its
// fixed step), or by itself each frame in Update mode. A step moves by a fraction of the remaining
// distance, 1 - exp(-dt / smoothTime) (damped follow; smoothTime 0 snaps), on the followed axes, then
// hands the delta through the delta hooks (see camera_delta_hook.h), then applies it to the object's
// local position. CenterOnTargets() does the same without smoothing. Positions are those of the rig's
// parent space: a target's world position is brought into it first.
#include <vector>

#include "engine/camera/camera_delta_hook.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Engine {

class Camera;

struct CameraTarget {
    Ref<Object> target;
    float influenceX = 1;
    float influenceY = 1;
    Vec2 offset{};
    float blend = 1;      // 0..1, the current share of its influence
    float blendRate = 0;  // per second: > 0 blending in, < 0 blending out (removed at 0)
};

class CameraRig : public Cloneable<CameraRig> {
public:
    enum class UpdateMode { Manual, Update };

    CameraRig() = default;
    CameraRig(const CameraRig& other);

    UpdateMode Mode() const { return mode_; }
    void SetMode(UpdateMode mode) { mode_ = mode; }

    // Adding a target already present updates its influences and offset.
    void AddCameraTarget(Transform& target, float influenceX = 1, float influenceY = 1, float blendInDuration = 0,
                         Vec2 offset = {});
    void RemoveCameraTarget(const Transform& target, float blendOutDuration = 0);
    void RemoveAllCameraTargets(float blendOutDuration = 0);
    // True while `target` is a target (also while blending out).
    bool HasCameraTarget(const Transform& target) const;
    std::size_t CameraTargetCount() const;
    const std::vector<CameraTarget>& CameraTargets() const { return targets_; }

    // The weighted centre of the targets in the rig's parent space, plus the rig's offset; the rig's
    // own position where no target has influence.
    Vec3 TargetsMidPoint() const;
    // Moves onto the targets at once (hooks applied, with dt 0).
    void CenterOnTargets();
    // One move of dt seconds.
    void MoveStep(float dt);

    bool FollowHorizontal() const { return followX_; }
    bool FollowVertical() const { return followY_; }
    void SetFollowHorizontal(bool follow) { followX_ = follow; }
    void SetFollowVertical(bool follow) { followY_ = follow; }
    float SmoothTime() const { return smoothTime_; }
    void SetSmoothTime(float seconds) { smoothTime_ = seconds < 0 ? 0 : seconds; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // Hooks are not owned: remove a hook before it goes away. Adding one twice has no effect.
    void AddPositionDeltaHook(CameraDeltaHook& hook);
    void RemovePositionDeltaHook(CameraDeltaHook& hook);
    bool HasPositionDeltaHook(const CameraDeltaHook& hook) const;

    // The Camera on the rig's object, or nullptr.
    Camera* GameCamera() const;

protected:
    void Update(float dt) override;

private:
    void Prune();
    void Apply(float dt, Vec3 delta);
    Vec3 ToRigSpace(Vec3 world) const;

    UpdateMode mode_ = UpdateMode::Manual;
    std::vector<CameraTarget> targets_;
    std::vector<CameraDeltaHook*> hooks_;
    bool followX_ = true;
    bool followY_ = true;
    float smoothTime_ = 0.15f;
    Vec2 offset_{};
};

}  // namespace Engine
