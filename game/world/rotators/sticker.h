#pragma once
// Sticker: marks an entity the character sticks to when it lands on it: the character snaps to the
// entity's own grid and is welded to it (game/world/character/character.h). Whether a Sticker is sticky
// starts as its template value each time its entity is added to a level; rotators make their pieces
// sticky while they are connected.
//
// Its object carries an Updater (added when missing). Main thread only.
#include "game/world/character/character_carrier.h"
#include "game/world/entity/entity_component.h"

namespace Ruskel {

class Sticker : public Engine::Cloneable<Sticker, EntityComponent>, public IStickySurface {
public:
    explicit Sticker(bool templateValue = false) : templateValue_(templateValue), isSticky_(templateValue) {}
    Sticker(const Sticker& other) : Cloneable(other), templateValue_(other.templateValue_), isSticky_(other.templateValue_) {}

    bool TemplateValue() const { return templateValue_; }
    bool IsSticky() const override { return isSticky_; }
    void SetSticky(bool sticky) { isSticky_ = sticky; }

protected:
    void Awake() override;

private:
    bool templateValue_;
    bool isSticky_;
};

}  // namespace Ruskel
