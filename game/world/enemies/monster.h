#pragma once
// Monster: a patrolling enemy. Its Patroller moves it at MonsterSpeed and waits MonsterTurningDuration at
// each end (set when it is added to a level). When the character's body enters its trigger while it is
// alive, it dies (MonsterDie sound, a MonsterDeathEffect at its place, Kill()) and makes the hit rollback:
// every contact with the character kills it, also when the shield saves the character, and nothing
// brings it back during the attempt. It does not wait for the player's first move.
//
// Its patrol does not stop at the character: it walks on into it, so that a monster reaching a character
// that stands still hits it.
//
// Its object carries a kinematic Rigidbody2D, a trigger collider, a Patroller, an Updater, a Scheduler and
// a Rollbacker whose callback does nothing. Main thread only.
#include <memory>

#include "engine/physics/contact_receiver_2d.h"
#include "game/world/entity/entity.h"
#include "game/world/world_services.h"

namespace Ruskel {

class Patroller;

class Monster : public EntityClass<Monster>, public Engine::ContactReceiver2D {
public:
    Monster() = default;
    Monster(const Monster& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}
    ~Monster() override;

    Patroller* GetPatroller() const { return patroller_; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void OnBegin();
    void PlayDieSound();

    Patroller* patroller_ = nullptr;
    WorldServices services_;
};

}  // namespace Ruskel
