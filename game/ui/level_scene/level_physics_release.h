#pragma once
// LevelPhysicsRelease: lets a level scene's physics world go ahead of the level when the scene is left.
//
// The component sits on a root made before the level view's: the roots of a scene being left go in the
// order they were made, so its OnDestroy releases the world before the level's things get their last
// hooks. Every body and collider then lets go of its Box2D handles at once and Box2D frees its memory
// whole, instead of taking each shape out of its broad phase one by one (a level of many thousand things
// came down a third faster). The level view's other parts (tuning, templates) stay until the scene's own
// root goes, after the level.
#include <memory>

#include "engine/core/component.h"

namespace Ruskel {

class LevelSceneWorld;

class LevelPhysicsRelease final : public Engine::Component {
public:
    explicit LevelPhysicsRelease(std::shared_ptr<LevelSceneWorld> world) : world_(std::move(world)) {}

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<LevelSceneWorld> world_;
};

}  // namespace Ruskel
