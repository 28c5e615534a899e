#pragma once
// What the character needs from the entities it lands on. The level's mechanisms implement these on the
// components of their entities (the character finds them by interface, so it does not depend on them):
//
//   IStickySurface         (the Sticker): whether landing on the entity welds the character to it, after
//                          snapping to the entity's own grid.
//   ICharacterCarrierLink  (CanRotate): the structure the entity is a piece of (its rotator), or none.
//   ICharacterCarrier      (the Rotator): told when the character is welded to one of its pieces and when
//                          it is released again.
namespace Ruskel {

class IStickySurface {
public:
    virtual ~IStickySurface() = default;
    virtual bool IsSticky() const = 0;
};

class ICharacterCarrier {
public:
    virtual ~ICharacterCarrier() = default;
    virtual void AttachCharacter() = 0;
    virtual void DetachCharacter() = 0;
};

class ICharacterCarrierLink {
public:
    virtual ~ICharacterCarrierLink() = default;
    // The structure the entity belongs to, or nullptr.
    virtual ICharacterCarrier* Carrier() const = 0;
};

}  // namespace Ruskel
