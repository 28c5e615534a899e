/*
 * Hands the character to the camera rig as its target and steps the rig by hand. While the
 * boundary hook is registered, the rig passes its proposed moves to AdjustCameraDelta, which cuts
 * them to bounds_.
 */
#include "game/world/tuning/camera_adaptor.h"

#include <algorithm>

#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "game/world/character/character.h"

namespace Ruskel {

CameraAdaptor::CameraAdaptor(Engine::CameraRig& camera) : camera_(&camera) {}

CameraAdaptor::~CameraAdaptor() { ClearBoundary(); }

void CameraAdaptor::Process(Character& character, float delta) {
    Engine::CameraRig* rig = camera_.Get();
    if (!rig) return;
    Engine::Transform& target = character.GetTransform();
    if (!rig->HasCameraTarget(target)) {
        if (rig->CameraTargetCount() == 0) {
            rig->AddCameraTarget(target, 1, 1, 0, {});
            rig->CenterOnTargets();
        } else {
            // Replacing another target does not centre the camera; it travels over through the
            // move steps.
            rig->RemoveAllCameraTargets(0);
            rig->AddCameraTarget(target, 1, 1, 0, {});
        }
    }
    rig->MoveStep(delta);
}

void CameraAdaptor::SetBoundary(int width, int height) {
    Engine::CameraRig* rig = camera_.Get();
    if (!rig) return;
    const Engine::Camera* camera = rig->GameCamera();
    if (!camera) camera = Engine::Camera::Main();
    // The view is measured only here, so a later change of size or aspect needs a new SetBoundary
    // call.
    const float viewHeight = camera ? 2.0f * camera->OrthographicSize() : 0.0f;
    const float viewWidth = camera ? viewHeight * camera->Aspect() : 0.0f;
    const Engine::Vec2 center{(static_cast<float>(width) - 1) / 2, (static_cast<float>(height) - 1) / 2};
    // A level 20 wide with a view 12 wide gives centre 9.5 and size 8, so x runs from 5.5 to 13.5.
    const Engine::Vec2 size{std::max(static_cast<float>(width), viewWidth) - viewWidth,
                            std::max(static_cast<float>(height), viewHeight) - viewHeight};
    bounds_ = {center - size * 0.5f, center + size * 0.5f};
    rig->AddPositionDeltaHook(*this);
}

void CameraAdaptor::ClearBoundary() {
    if (Engine::CameraRig* rig = camera_.Get()) rig->RemovePositionDeltaHook(*this);
}

Engine::Vec3 CameraAdaptor::AdjustCameraDelta(float /*deltaTime*/, Engine::Vec3 proposedDelta) {
    Engine::CameraRig* rig = camera_.Get();
    if (!rig) return proposedDelta;
    // Clamps the destination and turns it back into a move: from x 13 with a maximum of 13.5, a
    // move of 2 becomes 0.5.
    const Engine::Vec3 p = rig->GetTransform().LocalPosition();
    return {std::clamp(p.x + proposedDelta.x, bounds_.min.x, bounds_.max.x) - p.x,
            std::clamp(p.y + proposedDelta.y, bounds_.min.y, bounds_.max.y) - p.y, proposedDelta.z};
}

}  // namespace Ruskel
