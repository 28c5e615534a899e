#pragma once
// Effect: a pooled one-shot visual burst (a coin picked up, a bullet bursting, the character landing).
//
// When the effect is added to a level it plays every particle system of its object and subtree; at each
// fixed step after that, once none of them is alive any more, it kills itself and goes back to its pool.
// The particle systems advance with the frame (their own update), the check runs on the fixed step.
//
// Every kind of effect is its own class derived from Effect (effect_kinds.h), so that every kind has its
// own pool and template. Main thread only.
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Effect : public EntityClass<Effect> {
public:
    Effect() = default;
    // A template's clone finds the particle systems of its own subtree.
    Effect(const Effect& other) : EntityClass(other) {}

    // True while any of the effect's particle systems emits or still shows particles.
    bool IsPlaying() const;
    // The particle systems found when the object was created.
    std::size_t ParticleSystemCount() const { return particleSystems_.size(); }

protected:
    void Awake() override;

private:
    void OnBegin();
    void OnUpdate();

    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems_;
};

}  // namespace Ruskel
