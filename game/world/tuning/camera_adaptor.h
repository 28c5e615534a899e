#pragma once
// CameraAdaptor: makes the scene's camera rig follow the character in play, one manual move step per
// fixed step, and optionally keeps the camera inside the level's box (a delta hook of the rig).
//
// Process: when the character is not yet a target of the rig, it becomes the only one (influence 1 on
// both axes, no blend time, no offset); when the rig had no target at all the camera is also centred on
// it at once. Then the rig moves by one step of `delta`.
//
// SetBoundary(width, height): a level of width x height cells (cell centres 0..width-1, 0..height-1)
// gives the box of camera positions centred on the level whose size is what the level exceeds the view by
// (0 on an axis where the view is larger); the adaptor then clamps every move of the rig to it.
// ClearBoundary() lets the camera go anywhere again.
#include "engine/camera/camera_delta_hook.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/bounds_2d.h"
#include "game/world/tuning/camera.h"

namespace Engine {
class CameraRig;
}

namespace Ruskel {

class CameraAdaptor : public ICamera, public Engine::CameraDeltaHook {
public:
    static constexpr int kDefaultHookOrder = 1234;

    // The rig is not owned; the adaptor removes its hook from it when destroyed.
    explicit CameraAdaptor(Engine::CameraRig& camera);
    ~CameraAdaptor() override;
    CameraAdaptor(const CameraAdaptor&) = delete;
    CameraAdaptor& operator=(const CameraAdaptor&) = delete;

    void Process(Character& character, float delta) override;

    void SetBoundary(int width, int height);
    void ClearBoundary();
    // The box of camera positions (centre and size as min/max).
    Engine::Bounds2D Boundary() const { return bounds_; }

    Engine::Vec3 AdjustCameraDelta(float deltaTime, Engine::Vec3 proposedDelta) override;
    int HookOrder() const override { return hookOrder_; }
    void SetHookOrder(int order) { hookOrder_ = order; }

private:
    Engine::Ref<Engine::CameraRig> camera_;
    Engine::Bounds2D bounds_{};
    int hookOrder_ = kDefaultHookOrder;
};

}  // namespace Ruskel
