#pragma once
// SpikeTrapBase: the block of a spike-trap tile. Its HasTile layer shows the authored tile (drawn by the
// tile handler); the layer pulses red while the entity is in a level. Its SpikeTrap spikes are separate
// entities one cell away.
#include <memory>

#include "engine/tween/tween_runner.h"
#include "game/world/entity/entity.h"
#include "game/world/traps/tint_pulse.h"

namespace Ruskel {

class HasTile;

class SpikeTrapBase : public EntityClass<SpikeTrapBase> {
public:
    SpikeTrapBase() = default;
    SpikeTrapBase(const SpikeTrapBase& other) : EntityClass(other) {}

    HasTile* GetHasTile() const { return hasTile_; }
    const TintPulse& Pulse() const { return pulse_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HasTile* hasTile_ = nullptr;
    std::unique_ptr<Engine::TweenRunner> runner_;
    TintPulse pulse_;
};

}  // namespace Ruskel
