/*
 * Writes the world's layer names and collision rules into Engine::Physics2D from two constant
 * tables.
 */
#include "game/world/physics_layers.h"

#include <array>

#include "engine/physics/physics_2d.h"

namespace Ruskel::PhysicsLayers {

namespace {

struct LayerRow {
    int layer;
    const char* name;
};

// A layer added to the header needs a row here too, or Configure neither names it nor turns its
// pairs on.
constexpr std::array<LayerRow, 8> kLayers{{
    {Default, "Default"},
    {Character, "Character"},
    {Solid, "Solid"},
    {Spike, "Spike"},
    {Trigger, "Trigger"},
    {Hazard, "Hazard"},
    {Enemy, "Enemy"},
    {Bullet, "Bullet"},
}};

// The pairs that do not collide (the matrix is symmetric); every other pair of the world's layers does.
constexpr std::array<std::array<int, 2>, 13> kApart{{
    {Character, Character},
    {Solid, Trigger},
    {Solid, Hazard},
    {Spike, Trigger},
    {Spike, Hazard},
    {Trigger, Trigger},
    {Trigger, Hazard},
    {Trigger, Enemy},
    {Trigger, Bullet},
    {Hazard, Hazard},
    {Hazard, Enemy},
    {Hazard, Bullet},
    {Bullet, Bullet},
}};

}  // namespace

void Configure() {
    // All pairs are switched on before the exceptions are switched off; the other order would turn
    // the kApart pairs back on. Of the 36 unordered pairs, 23 stay on.
    for (const LayerRow& a : kLayers) {
        Engine::Physics2D::SetLayerName(a.layer, a.name);
        for (const LayerRow& b : kLayers) Engine::Physics2D::SetLayerCollision(a.layer, b.layer, true);
    }
    for (const auto& pair : kApart) Engine::Physics2D::SetLayerCollision(pair[0], pair[1], false);
}

}  // namespace Ruskel::PhysicsLayers
