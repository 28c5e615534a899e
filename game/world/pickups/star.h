#pragma once
// Star: a pickup. When the character's body enters its trigger: the Star sound, StarCollected raised on
// the entity manager's observers, a GetStarEffect at the star, and the star leaves the level. A star that
// has been collected ignores every further contact, and stays collected for the whole attempt.
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/effects/sound_source.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Star : public EntityClass<Star>, public Engine::ContactReceiver2D {
public:
    Star() = default;
    Star(const Star& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    SoundSource sound_;
};

}  // namespace Ruskel
