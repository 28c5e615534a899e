/*
 * Each update adds speed * dt to the local z angle: 360 over 0.5 s gives 180 degrees.
 */
#include "game/ui/menu/rotate_ui.h"

#include "engine/core/transform.h"

namespace Ruskel {

void RotateUI::Update(float dt) {
    Engine::Transform& transform = GetTransform();
    Engine::Vec3 euler = transform.LocalEulerAngles();
    euler.z += speed * dt;
    transform.SetLocalEulerAngles(euler);
}

}  // namespace Ruskel
