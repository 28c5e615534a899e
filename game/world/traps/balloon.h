#pragma once
// Balloon: a block whose flames burn for BalloonEffectiveDuration each time the balloons are activated
// (BalloonActivity). While the flames burn its lethal collider, a trigger around the block, is enabled;
// the character's body entering it is a hit (the hit rollback). A hit rollback (its Rollbacker) puts the
// flames out at once.
//
// Template: a Rigidbody2D, Rollbacker, Updater and Scheduler on the root, the lethal trigger collider on
// a child named "Flames", and the flame Animators anywhere in the subtree (their "fire" bool follows the
// lethality).
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/render/animator.h"
#include "game/world/traps/enemy.h"

namespace Engine {
class Collider2D;
}

namespace Ruskel {

class Scheduler;

class Balloon : public EntityClass<Balloon, Enemy>, public Engine::ContactReceiver2D {
public:
    static constexpr const char* kDeactivateKey = "deactivate_lethal";
    static constexpr const char* kFireParameter = "fire";

    Balloon() = default;
    Balloon(const Balloon& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    bool IsLethal() const { return isLethal_; }
    // Lethal for BalloonEffectiveDuration; nothing while lethal already.
    void Activate();
    // Puts the flames out (when lethal) and drops the timer.
    void Deactivate();
    // The flag, the lethal collider's enabled state and every flame animator's "fire".
    void SetLethality(bool lethal);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    static int FireHash();

    Scheduler* scheduler_ = nullptr;
    Engine::Ref<Engine::Collider2D> lethalCollider_;
    std::vector<Engine::Ref<Engine::Animator>> flames_;
    bool isLethal_ = false;
};

}  // namespace Ruskel
