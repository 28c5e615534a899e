/*
 * Releases the shared world's physics when the component is destroyed; `world_` must be non-null.
 */
#include "game/ui/level_scene/level_physics_release.h"

#include "game/ui/level_scene/level_scene_world.h"

namespace Ruskel {

void LevelPhysicsRelease::OnDestroy() { world_->ReleasePhysics(); }

}  // namespace Ruskel
