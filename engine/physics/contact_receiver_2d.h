#pragma once
// ContactReceiver2D: implemented by components that want contact and trigger events.
//
// A receiver gets the events of the colliders on its own object and, for a rigidbody's object, those of
// every collider attached to that body (colliders on child objects included). Events are recorded while
// the world steps and delivered after PhysicsWorld2D::Step has finished simulating, first in first out;
// a receiver that was destroyed or whose object is inactive by then is skipped. Handlers may change any
// physics state (enable, disable, switch trigger, change body type, teleport); events those changes cause
// are delivered after the next step.
//
//   class Coin : public Engine::Component, public Engine::ContactReceiver2D {
//       void OnTriggerEnter2D(Engine::Collider2D& other) override { ... }
//   };
#include "engine/physics/collision_2d.h"

namespace Engine {

class Collider2D;

class ContactReceiver2D {
public:
    virtual ~ContactReceiver2D() = default;

    // A trigger (sensor) overlap with `other` began / ended.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // A solid contact began / ended.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    ContactReceiver2D() = default;
    ContactReceiver2D(const ContactReceiver2D&) = default;
    ContactReceiver2D& operator=(const ContactReceiver2D&) = default;
};

}  // namespace Engine
