#pragma once
// Exit: the level's goal. When the character's body enters its trigger: an ExitEffect at the exit, then
// the state manager's Complete() (which a second entry, or a hazard after it, no longer changes).
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"

namespace Ruskel {

class Exit : public EntityClass<Exit>, public Engine::ContactReceiver2D {
public:
    Exit() = default;
    Exit(const Exit& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ruskel
