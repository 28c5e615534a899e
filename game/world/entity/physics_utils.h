#pragma once
// PhysicsUtils: the lookups contact handlers use to get from a collider to the entity it belongs to.
// The rigid body sits on the entity's root object while its colliders may sit on child objects, so the
// lookup goes through the collider's attached body.
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Ruskel::PhysicsUtils {

// The T on the object of the collider's attached rigid body; nullptr when that object has no T or the
// collider has no attached body.
template <class T>
T* GetEntity(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    const Engine::Rigidbody2D* body = collider->AttachedRigidbody();
    return body ? body->GetObject().GetComponent<T>() : nullptr;
}
template <class T>
T* GetEntity(const Engine::Collider2D& collider) {
    return GetEntity<T>(&collider);
}

// The same lookup for a component class.
template <class T>
T* GetEntityComponent(const Engine::Collider2D* collider) {
    return GetEntity<T>(collider);
}
template <class T>
T* GetEntityComponent(const Engine::Collider2D& collider) {
    return GetEntity<T>(&collider);
}

// Bit i set for every physics layer i (0 to 31) that the layer collision matrix lets collide with `layer`.
int GetCollisionMask(int layer);

}  // namespace Ruskel::PhysicsUtils
