/*
 * Puts the camera straight on the character with no smoothing, so the step length is unused; a
 * null camera makes the call do nothing.
 */
#include "game/world/tuning/default_camera.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/world/character/character.h"

namespace Ruskel {

DefaultCamera::DefaultCamera(Engine::Camera& camera) : camera_(&camera) {}

void DefaultCamera::Process(Character& character, float /*delta*/) {
    Engine::Camera* camera = camera_.Get();
    if (!camera) return;
    Engine::Transform& transform = camera->GetTransform();
    const Engine::Vec3 target = character.GetTransform().Position();
    // Reading z back keeps the character's depth out of the camera's.
    transform.SetPosition({target.x, target.y, transform.Position().z});
}

}  // namespace Ruskel
