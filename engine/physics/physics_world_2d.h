#pragma once
// PhysicsWorld2D: one Box2D world, stepped by hand.
//
// Gravity (0, 0) by default and sleeping off (a trigger switched on under a resting body must still be
// entered). A new world becomes the current one; Rigidbody2D and Collider2D components join the current
// world when they are first enabled and stay in it. Destroying a world detaches its components; they join
// the then-current world at their next enable. With no world made, Current() makes a default one.
//
// Step(dt), in order:
//   1. bodies whose transform game code moved are teleported there; colliders whose shape or placement
//      changed are rebuilt; MovePosition targets become velocities (delta / dt) for this step; riders of
//      non-dynamic carriers (FixedJoint2D) are placed from their carrier's pose;
//   2. Box2D steps (its callbacks only record contact begin and end);
//   3. moved bodies are restored to their velocities before the move (kinematic ones stand exactly on
//      their targets), riders are placed again, and body poses are written back to the transforms
//      (degrees stay exact: a transform keeps its angle unless the body really turned);
//   4. the recorded events are delivered to ContactReceiver2D components, first in first out.
// Main thread only. Step must not be called from a contact handler (std::logic_error).
#include <memory>

#include "engine/core/math.h"

namespace Engine {

namespace PhysicsDetail {
class WorldImpl;
}

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Vec2 gravity = {0, 0});
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The current world: the one last made or set, else a default world made on first use.
    static PhysicsWorld2D& Current();
    static bool HasCurrent();
    // nullptr: no current world (the next Current() makes the default one).
    static void SetCurrent(PhysicsWorld2D* world);

    void Step(float dt);
    bool IsStepping() const;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Number of Box2D bodies (rigidbodies and colliders' own static bodies), for tests and tools.
    int BodyCount() const;

    PhysicsDetail::WorldImpl& Impl() { return *impl_; }
    const PhysicsDetail::WorldImpl& Impl() const { return *impl_; }

private:
    std::unique_ptr<PhysicsDetail::WorldImpl> impl_;
};

}  // namespace Engine
