#pragma once
// Spike: the entity that owns a spike tile layer (the level's static spikes, or a rotator group's).
// Solid contact of the character's body with the layer's body is a hit: the hit rollback runs as for a
// moving character (the last dash is always undone and the character stopped). The layer pulses red
// while the entity is in a level.
//
// Template: a Rigidbody2D on the root (the layer's colliders become part of it) and the TileLayer on a
// child object; the layer is the first TileLayer of the subtree, found when the object is created.
#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tween/tween_runner.h"
#include "game/world/entity/entity.h"
#include "game/world/traps/tint_pulse.h"

namespace Ruskel {

class Spike : public EntityClass<Spike>, public Engine::ContactReceiver2D {
public:
    Spike() = default;
    Spike(const Spike& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    Engine::TileLayer* TileMap() const { return tileMap_.Get(); }
    const TintPulse& Pulse() const { return pulse_; }

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::TileLayer> tileMap_;
    std::unique_ptr<Engine::TweenRunner> runner_;
    TintPulse pulse_;
};

}  // namespace Ruskel
