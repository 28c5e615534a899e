#pragma once
// Blink: a gate that closes behind the character and reopens after a while.
//
// Open: the collider is a trigger, the open picture shows, BlinkOpened plays (also when the gate is
// added to a level, so each gate sounds once when the level is built). Closed: the collider is solid,
// the closed picture shows, BlinkClosed plays.
//
// The character's body leaving the open gate closes it and sets its closed time to 0; entering it
// before the player has moved in this attempt (IsTriggered false) closes it too, keeping the closed
// time it had. At each fixed step, while IsTriggered and closed, the step is added to the closed time;
// once that reaches BlinkClosingDuration and the character does not rest against the gate, the gate
// opens again. A solid contact with the character sets the touching flag. The character's body is a
// circle slightly under half a cell, so one snapped against the gate after that contact is a hair away
// from it and the contact has ended: the flag stays set while the body lies within kRestTolerance of the
// gate's box, and clears once it has moved further away. A character that comes to rest beside the gate
// without touching it (it arrived along the gate's side) does not hold it closed.
//
// It never closes on the character nor stays closed around it (GateOccupancy): entering or leaving
// while the body still overlaps the gate leaves it open, and a closed gate that finds the body inside
// (a hit rollback or a revive has put it back where its dash began) opens at its next update; it then
// closes behind the character when it leaves, as ever.
//
// Template: a collider on the gate's object (or its body), the open picture on a child named "Opened"
// and the closed picture on a child named "Closed".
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

class Blink : public EntityClass<Blink>, public Engine::ContactReceiver2D {
public:
    // How far from the gate's box a character's body still rests against it.
    // (A body snapped beside the gate lies 0.05 from its box; a little more keeps it clear of rounding.)
    static constexpr float kRestTolerance = 0.06f;

    Blink() = default;
    Blink(const Blink& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    bool IsClosed() const { return isClosed_; }
    // The touching flag (a solid contact with the character, kept while it rests there).
    bool IsTouchingCharacter() const { return isTouching_; }
    // The character in play touched the gate and still lies flush against it.
    bool IsCharacterAgainst() const;
    float ClosedTime() const { return closedTime_; }

    void Open();
    void Close();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

protected:
    void Awake() override;

private:
    void OnBegin();
    void OnUpdate(float delta);
    bool IsTriggered() const;
    bool IsCharacterInside(float depth) const;
    // The character in play lies within kRestTolerance of the gate's box.
    bool IsCharacterNear() const;
    // Its update callback sleeps while the gate is open and not touched (it would do nothing).
    void RestIfIdle();

    SoundSource sound_;
    Engine::Ref<Engine::Collider2D> collider_;
    Engine::Ref<Engine::Object> opened_;
    Engine::Ref<Engine::Object> closed_;
    bool isClosed_ = false;
    bool isTouching_ = false;
    float closedTime_ = 0.0f;
    UpdateSwitch updateSwitch_;
};

}  // namespace Ruskel
