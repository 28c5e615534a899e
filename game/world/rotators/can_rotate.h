#pragma once
// CanRotate: tells which rotator an entity is a piece of (none while it belongs to no rotator). Only
// entities that carry it can be connected to a rotator; the character asks it, when it is welded to the
// entity, which structure it rides.
#include "game/world/character/character_carrier.h"
#include "game/world/entity/entity_component.h"

namespace Ruskel {

class Rotator;

class CanRotate : public Engine::Cloneable<CanRotate, EntityComponent>, public ICharacterCarrierLink {
public:
    CanRotate() = default;
    // A template's clone belongs to no rotator.
    CanRotate(const CanRotate& other) : Cloneable(other) {}

    Rotator* GetRotator() const { return rotator_; }
    void SetRotator(Rotator* rotator) { rotator_ = rotator; }

    ICharacterCarrier* Carrier() const override;

private:
    Rotator* rotator_ = nullptr;
};

}  // namespace Ruskel
