#pragma once
// Door: a one-way door. Open when added to a level (its collider a trigger the character passes, the
// opened picture shown); when the character's body leaves the open door it closes behind it: the collider
// turns solid, the closed picture shows, a DoorEffect is left at the door and the DoorClosed sound plays.
// It has no Rollbacker: it stays closed after a hit rollback until the level is rebuilt, except that it
// never closes on the character nor stays closed around it (GateOccupancy): a rollback or revive that
// puts the character back inside the closed door opens it (at the door's next update), and it closes
// again once the character has left it.
//
// Template: a collider on the door's object (or its body), and the pictures on child objects named
// "Opened" and "Closed".
#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "game/world/effects/sound_source.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/updater.h"

namespace Engine {
class Collider2D;
class Object;
}  // namespace Engine

namespace Ruskel {

class Door : public EntityClass<Door>, public Engine::ContactReceiver2D {
public:
    Door() = default;
    Door(const Door& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    bool IsClosed() const { return isClosed_; }
    // Passable: collider a trigger, opened picture shown, closed picture hidden; no sound.
    void Open();
    // Solid: collider solid, closed picture shown, opened picture hidden, DoorEffect, DoorClosed sound.
    void Close();

    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void OnUpdate();
    // Its update callback sleeps while the door is open with no close pending (it would do nothing).
    void RestIfIdle();

    SoundSource sound_;
    Engine::Ref<Engine::Collider2D> collider_;
    Engine::Ref<Engine::Object> opened_;
    Engine::Ref<Engine::Object> closed_;
    bool isClosed_ = false;
    bool closePending_ = false;  // the character left while still overlapping: close once it is clear
    UpdateSwitch updateSwitch_;
};

}  // namespace Ruskel
