#pragma once
// Rigidbody2D: a Box2D body that follows its object's transform.
//
// The transform's world position and z rotation (degrees) are the truth: Position()/Rotation() read the
// transform, the setters write the transform and teleport the body at once, and a transform moved by
// other code is picked up before the next step. After each step the simulated pose is written back.
//
// Colliders on this object and on its children (up to the next Rigidbody2D) are attached to this body.
// The body is simulated while the component is enabled on an active object; disabling it (or its object)
// ends its contacts with exit events after the next step.
//
// Box2D makes no contacts between two non-dynamic bodies (kinematic-static, kinematic-kinematic, sensors
// included): a body that must sense static walls has to be dynamic (with sensor colliders if it should not
// push anything); move it with MovePosition.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class PhysicsWorld2D;
namespace PhysicsDetail {
struct BodyLink;
class WorldImpl;
}  // namespace PhysicsDetail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    Rigidbody2D();
    explicit Rigidbody2D(RigidbodyType2D type);
    // Copies the settings (type, fixed rotation, velocity); the copy gets its own body when enabled.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    // Switching type while touching: contacts that survive the switch produce no events; those the new
    // type cannot have end with exit events after the next step.
    void SetBodyType(RigidbodyType2D type);

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;  // degrees
    void SetRotation(float degrees);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    // Moves the body to `target` during the next step (velocity = delta / step for that step, restored
    // afterwards). Bodies on the way are touched as in a normal move. A later SetPosition cancels it.
    void MovePosition(Vec2 target);

    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    // The colliders attached to this body, in the order they were attached.
    std::vector<Collider2D*> GetAttachedColliders() const;
    // The same into a caller's buffer; answers how many were written.
    int GetAttachedColliders(std::span<Collider2D*> results) const;

    // True while the body exists and takes part in the simulation.
    bool IsSimulated() const;
    PhysicsWorld2D* World() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class FixedJoint2D;
    friend class PhysicsDetail::WorldImpl;

    // Creates the body in the current world when it has none (disabled until OnEnable).
    PhysicsDetail::BodyLink* EnsureBody();
    void DestroyBody(bool reattachColliders);

    std::unique_ptr<PhysicsDetail::BodyLink> link_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool fixedRotation_ = false;
    bool simulated_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;  // OnDestroy under way: colliders look past this body
    Vec2 velocity_{};         // kept while there is no body
};

}  // namespace Engine
