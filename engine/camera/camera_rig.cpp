/*
 * Steers the rig's object towards the weighted centre of its targets. MoveStep and CenterOnTargets
 * both drop destroyed targets, ask TargetsMidPoint for the aim and hand a delta to Apply, which
 * runs the hooks and writes the local position. Blend weights advance only in MoveStep, so a rig
 * that is never stepped never finishes a blend.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace Engine {

// The hooks are left out: they point at objects tied to the source rig, so a clone starts with
// none. Targets are copied with their current blend state.
CameraRig::CameraRig(const CameraRig& other)
    : Cloneable<CameraRig>(other),
      mode_(other.mode_),
      targets_(other.targets_),
      followX_(other.followX_),
      followY_(other.followY_),
      smoothTime_(other.smoothTime_),
      offset_(other.offset_) {}

void CameraRig::AddCameraTarget(Transform& target, float influenceX, float influenceY, float blendInDuration,
                                Vec2 offset) {
    Prune();
    for (CameraTarget& t : targets_) {
        if (t.target.Get() == &target.GetObject()) {
            t.influenceX = influenceX;
            t.influenceY = influenceY;
            t.offset = offset;
            // A target that was blending out comes back.
            if (t.blendRate < 0) t.blendRate = blendInDuration > 0 ? 1.0f / blendInDuration : 0.0f;
            // A returning target resumes from its current weight: at blend 0.4 with a 0.5 s
            // duration the rate is 2, so it is full after 0.3 s. One still blending in keeps its
            // earlier rate unless the new duration is 0.
            if (blendInDuration <= 0) t.blend = 1;
            return;
        }
    }
    CameraTarget t;
    t.target = &target.GetObject();
    t.influenceX = influenceX;
    t.influenceY = influenceY;
    t.offset = offset;
    t.blend = blendInDuration > 0 ? 0.0f : 1.0f;
    t.blendRate = blendInDuration > 0 ? 1.0f / blendInDuration : 0.0f;
    targets_.push_back(t);
}

void CameraRig::RemoveCameraTarget(const Transform& target, float blendOutDuration) {
    for (auto it = targets_.begin(); it != targets_.end(); ++it) {
        if (it->target.Get() != &target.GetObject()) continue;
        // The rate is measured against full weight, so a target at blend 0.5 is gone in half the
        // duration.
        if (blendOutDuration > 0)
            it->blendRate = -1.0f / blendOutDuration;
        else
            targets_.erase(it);
        return;
    }
}

void CameraRig::RemoveAllCameraTargets(float blendOutDuration) {
    if (blendOutDuration <= 0) {
        targets_.clear();
        return;
    }
    for (CameraTarget& t : targets_) t.blendRate = -1.0f / blendOutDuration;
}

bool CameraRig::HasCameraTarget(const Transform& target) const {
    return std::any_of(targets_.begin(), targets_.end(),
                       [&](const CameraTarget& t) { return t.target.Get() == &target.GetObject(); });
}

// Destroyed targets linger in the list until the next Prune, hence the null check.
std::size_t CameraRig::CameraTargetCount() const {
    return static_cast<std::size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](const CameraTarget& t) { return t.target.Get() != nullptr; }));
}

void CameraRig::Prune() {
    std::erase_if(targets_, [](const CameraTarget& t) { return t.target.Get() == nullptr; });
}

Vec3 CameraRig::ToRigSpace(Vec3 world) const {
    if (Transform* parent = GetTransform().Parent()) return parent->InverseTransformPoint(world);
    return world;
}

Vec3 CameraRig::TargetsMidPoint() const {
    Vec3 here = GetTransform().LocalPosition();
    float sx = 0, wx = 0, sy = 0, wy = 0;
    for (const CameraTarget& t : targets_) {
        Object* o = t.target.Get();
        if (o == nullptr) continue;
        Vec3 p = ToRigSpace(o->GetTransform().Position());
        float ax = t.influenceX * t.blend;
        float ay = t.influenceY * t.blend;
        // Weights are per axis. Targets at x 0 and 10 with influence 1 and blends 1 and 0.5 give 5
        // / 1.5, about 3.33.
        sx += (p.x + t.offset.x) * ax;
        wx += ax;
        sy += (p.y + t.offset.y) * ay;
        wy += ay;
    }
    // An axis without positive weight answers the current position, which avoids dividing by zero
    // and gives no movement there.
    return {wx > 0 ? sx / wx + offset_.x : here.x, wy > 0 ? sy / wy + offset_.y : here.y, here.z};
}

void CameraRig::CenterOnTargets() {
    Prune();
    Vec3 here = GetTransform().LocalPosition();
    Vec3 aim = TargetsMidPoint();
    // The follow flags are not consulted here: both axes move.
    Apply(0, {aim.x - here.x, aim.y - here.y, 0});
}

void CameraRig::MoveStep(float dt) {
    if (dt < 0) dt = 0;
    Prune();
    // Blends move first, so a target blending in pulls a little more each step.
    for (CameraTarget& t : targets_) {
        if (t.blendRate == 0) continue;
        t.blend = std::clamp(t.blend + t.blendRate * dt, 0.0f, 1.0f);
        if (t.blend >= 1 && t.blendRate > 0) t.blendRate = 0;
    }
    // The negative rate is part of the test because a target just starting to blend in also has
    // blend 0 and must stay.
    std::erase_if(targets_, [](const CameraTarget& t) { return t.blendRate < 0 && t.blend <= 0; });

    Vec3 here = GetTransform().LocalPosition();
    Vec3 aim = TargetsMidPoint();
    // The exponential makes the damping independent of step size: two half steps leave the same
    // remainder as one whole step. With dt equal to smoothTime_, k is about 0.63.
    float k = smoothTime_ > 0 ? 1.0f - std::exp(-dt / smoothTime_) : 1.0f;
    Vec3 delta{followX_ ? (aim.x - here.x) * k : 0.0f, followY_ ? (aim.y - here.y) * k : 0.0f, 0.0f};
    Apply(dt, delta);
}

void CameraRig::Apply(float dt, Vec3 delta) {
    // Order by HookOrder, keeping the order of addition among equals; a hook may be removed or change its
    // order while the pipeline runs, so work on a sorted copy.
    std::vector<CameraDeltaHook*> hooks = hooks_;
    std::stable_sort(hooks.begin(), hooks.end(),
                     [](const CameraDeltaHook* a, const CameraDeltaHook* b) { return a->HookOrder() < b->HookOrder(); });
    // Membership is checked again in hooks_ before each call, so a hook removed by an earlier one
    // is not called. One added meanwhile waits for the next move.
    for (CameraDeltaHook* h : hooks)
        if (HasPositionDeltaHook(*h)) delta = h->AdjustCameraDelta(dt, delta);
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + delta);
}

void CameraRig::AddPositionDeltaHook(CameraDeltaHook& hook) {
    if (!HasPositionDeltaHook(hook)) hooks_.push_back(&hook);
}

void CameraRig::RemovePositionDeltaHook(CameraDeltaHook& hook) { std::erase(hooks_, &hook); }

bool CameraRig::HasPositionDeltaHook(const CameraDeltaHook& hook) const {
    return std::find(hooks_.begin(), hooks_.end(), &hook) != hooks_.end();
}

Camera* CameraRig::GameCamera() const { return GetComponent<Camera>(); }

void CameraRig::Update(float dt) {
    if (mode_ == UpdateMode::Update) MoveStep(dt);
}

}  // namespace Engine
