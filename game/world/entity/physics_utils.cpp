/*
 * Forwards the layer's collision mask query to the engine's 2D physics.
 */
#include "game/world/entity/physics_utils.h"

#include "engine/physics/physics_2d.h"

namespace Ruskel::PhysicsUtils {

int GetCollisionMask(int layer) { return Engine::Physics2D::GetLayerCollisionMask(layer); }

}  // namespace Ruskel::PhysicsUtils
