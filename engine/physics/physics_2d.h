#pragma once
// Physics2D: the process-wide physics settings (layers and their collision matrix) and the queries,
// which run against PhysicsWorld2D::Current().
//
// Layers 0..31 belong to colliders (Collider2D::SetLayer). Two colliders may touch only when the matrix
// lets their layers collide; the matrix is symmetric and starts with every pair on. Layer masks are ints
// with bit i standing for layer i (AllLayers = -1).
//
// Queries see the bodies where the last step, a Rigidbody2D setter or an enable left them; a transform
// moved directly by game code is picked up by the next step.
#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/physics/raycast_hit_2d.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int LayerCount = 32;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Collision matrix. Layers outside 0..31 throw std::out_of_range.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool GetLayerCollision(int layerA, int layerB);
    // Bit i set for every layer i that collides with `layer`.
    static int GetLayerCollisionMask(int layer);
    // Every pair on again, every layer name cleared.
    static void ResetSettings();

    // Optional layer names. NameToLayer answers -1 for an unknown name; LayerToName "" for an unnamed layer.
    static void SetLayerName(int layer, std::string name);
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);

    // Advances the current world (PhysicsWorld2D::Current().Step(dt)).
    static void Simulate(float dt);

    // The nearest collider hit by the ray from `origin` along `direction` (normalised here) within
    // `distance`, among layers in `layerMask`. Triggers count. A shape the ray starts in is not reported.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, int layerMask = AllLayers);
    // Every collider hit (its nearest hit), nearest first, written into `results`; answers how many were
    // written (at most results.size()).
    static int Raycast(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance = Infinity,
                       int layerMask = AllLayers);
    // The same along the segment from `start` to `end`.
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = AllLayers);
    static int Linecast(Vec2 start, Vec2 end, int layerMask, std::span<RaycastHit2D> results);
    // Colliders whose shapes overlap the circle (triggers included). The single form answers one of them.
    static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = AllLayers);
    static int OverlapCircle(Vec2 point, float radius, std::span<Collider2D*> results, int layerMask = AllLayers);

    // Internal fast path for the contact filter (no range checks).
    static bool LayersCollide(int layerA, int layerB) { return (masks_[layerA] >> layerB) & 1u; }
    static bool InMask(int layer, int layerMask) { return (static_cast<unsigned>(layerMask) >> layer) & 1u; }

private:
    static std::array<unsigned, LayerCount> masks_;
};

}  // namespace Engine
