/*
 * Holds the global layer settings and offers queries that run on the current physics world. Layer
 * rules are one bit mask per layer, kept symmetric by SetLayerCollision, which also has the
 * current world look again at contacts of the changed pair. The ray, line and circle queries keep
 * no state here and pass on to the world's implementation.
 */
#include "engine/physics/physics_2d.h"

#include <stdexcept>
#include <string>

#include "engine/physics/physics_world_2d.h"
#include "engine/physics/world_impl.h"

namespace Engine {
namespace {

std::array<std::string, Physics2D::LayerCount>& LayerNames() {
    // Created on first use, so names can be set even from another file's static initialisers.
    static std::array<std::string, Physics2D::LayerCount> names;
    return names;
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::LayerCount)
        throw std::out_of_range("Physics2D: layer " + std::to_string(layer) + " is outside 0..31");
}

}  // namespace

// Every bit starts set, so all layers collide until told otherwise.
std::array<unsigned, Physics2D::LayerCount> Physics2D::masks_ = [] {
    std::array<unsigned, LayerCount> masks{};
    masks.fill(~0u);
    return masks;
}();

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    // Skips the refilter when nothing changes, which also keeps ResetSettings cheap.
    if (GetLayerCollision(layerA, layerB) == collide) return;
    if (collide) {
        // Both masks are written so the order of the arguments never matters: layers 3 and 5 use
        // bit 5 of masks_[3] and bit 3 of masks_[5]. The shifted 1 is unsigned so that layer 31
        // works.
        masks_[layerA] |= 1u << layerB;
        masks_[layerB] |= 1u << layerA;
    } else {
        masks_[layerA] &= ~(1u << layerB);
        masks_[layerB] &= ~(1u << layerA);
    }
    // Contacts already made between these layers are looked at again in the next step.
    if (PhysicsWorld2D::HasCurrent()) PhysicsWorld2D::Current().Impl().RefilterLayers(layerA, layerB);
}

bool Physics2D::GetLayerCollision(int layerA, int layerB) {
    CheckLayer(layerA);
    CheckLayer(layerB);
    return LayersCollide(layerA, layerB);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    CheckLayer(layer);
    // A layer that collides with everything reads -1, the mask with all bits set.
    return static_cast<int>(masks_[layer]);
}

void Physics2D::ResetSettings() {
    // Starting b at a visits each unordered pair once, as SetLayerCollision writes both
    // directions.
    for (int a = 0; a < LayerCount; ++a)
        for (int b = a; b < LayerCount; ++b) SetLayerCollision(a, b, true);
    for (auto& name : LayerNames()) name.clear();
}

void Physics2D::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    LayerNames()[layer] = std::move(name);
}

int Physics2D::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this test an empty name would find the first
    // of them. If two layers share a name, the lowest index is returned.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < LayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Physics2D::LayerToName(int layer) {
    CheckLayer(layer);
    return LayerNames()[layer];
}

void Physics2D::Simulate(float dt) { PhysicsWorld2D::Current().Step(dt); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return PhysicsWorld2D::Current().Impl().RayCastNearest(origin, direction, distance, layerMask, nullptr);
}

int Physics2D::Raycast(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance, int layerMask) {
    return PhysicsWorld2D::Current().Impl().RayCast(origin, direction, distance, layerMask, nullptr, results);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
    Vec2 delta = end - start;
    float length = Length(delta);
    // Equal end points have no direction; returning here avoids a division by zero. From (1, 1) to
    // (4, 5) the length is 5 and the direction (0.6, 0.8), so the ray ends exactly at `end`.
    if (length <= 0) return {};
    return PhysicsWorld2D::Current().Impl().RayCastNearest(start, delta / length, length, layerMask, nullptr);
}

int Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask, std::span<RaycastHit2D> results) {
    Vec2 delta = end - start;
    float length = Length(delta);
    // Same rule as the single-hit version: a line without length hits nothing and leaves `results`
    // untouched.
    if (length <= 0) return 0;
    return PhysicsWorld2D::Current().Impl().RayCast(start, delta / length, length, layerMask, nullptr, results);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    Collider2D* found = nullptr;
    // The single result is passed as a span of one, so `found` stays null when nothing overlaps.
    PhysicsWorld2D::Current().Impl().OverlapCircle(point, radius, layerMask, std::span<Collider2D*>(&found, 1));
    return found;
}

int Physics2D::OverlapCircle(Vec2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    return PhysicsWorld2D::Current().Impl().OverlapCircle(point, radius, layerMask, results);
}

}  // namespace Engine
