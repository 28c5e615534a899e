#pragma once
// Dot: the small pickup. When the character's body enters its trigger: DotCollected raised on the entity
// manager's observers and the dot leaves the level; no sound, no effect. A collected dot ignores every
// further contact.
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Dot : public EntityClass<Dot>, public Engine::ContactReceiver2D {
public:
    Dot() = default;
    Dot(const Dot& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ruskel
