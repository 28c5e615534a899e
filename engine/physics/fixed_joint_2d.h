#pragma once
// FixedJoint2D: welds this object's Rigidbody2D (the carrier) to a connected body (the rider).
//
// The joint exists while the component is enabled on an active object and both bodies exist; the anchor
// is the carrier's position and the connected anchor the same point seen from the rider. The pair does
// not collide while joined. When the carrier is not dynamic (a kinematic platform, a teleported piece),
// the rider is placed from the carrier's pose before and after every step, so it never lags.
//
// Removing the joint (disable, destroy) lets the pair collide again from the step after the next one: a
// rider that leaves in that step never touches its carrier again.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class b2Joint;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;
namespace PhysicsDetail {
class WorldImpl;
}

class FixedJoint2D : public Component {
public:
    FixedJoint2D() = default;
    explicit FixedJoint2D(Rigidbody2D* connectedBody);
    ~FixedJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    // Re-creates the joint with the bodies' current poses.
    void SetConnectedBody(Rigidbody2D* body);

    // True while the Box2D joint exists.
    bool IsConnected() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsDetail::WorldImpl;

    void CreateJoint();
    void DestroyJoint();
    // Places the rider from the carrier's pose (non-dynamic carriers only).
    void PlaceRider();

    Ref<Rigidbody2D> connected_;
    Ref<Rigidbody2D> carrier_;
    b2Joint* joint_ = nullptr;
    PhysicsWorld2D* world_ = nullptr;
    Vec2 riderOffset_{};      // the rider's position in the carrier's frame
    float riderRotation_ = 0;  // rider rotation minus carrier rotation, degrees
    bool active_ = false;      // OnEnable delivered and OnDisable not yet
};

}  // namespace Engine
