#pragma once
// Collision2D: what a receiver learns about a solid contact that began or ended.
#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;        // the other party's collider
    Rigidbody2D* rigidbody = nullptr;      // the other party's body (nullptr for a collider without one)
    Collider2D* otherCollider = nullptr;   // the receiving side's own collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiving side's own body
    // 1 when the contact began with a manifold point (enter events); 0 on exit.
    int contactCount = 0;
    Vec2 point{};   // the contact's first manifold point, world units
    Vec2 normal{};  // unit length, pointing from the other body towards the receiver
};

}  // namespace Engine
