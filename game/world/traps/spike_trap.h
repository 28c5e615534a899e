#pragma once
// SpikeTrap: the spikes of a spike trap, one cell away from their base.
//
// The character's body entering the trap's cell after the player has moved in this attempt (IsTriggered)
// arms the trap; SpikeTrapActivationDuration later the spikes pop up: they peek out (shown, harmless),
// become lethal after SpikeTrapAppearDuration, rise fully, stay SpikeTrapEffectiveDuration, and retreat
// over SpikeTrapDisappearDuration (still lethal), after which the trap is idle and can be armed again.
// Entering the cell while the spikes are lethal is a hit (the hit rollback). Before the first move of an
// attempt nothing happens at all.
//
// A hit rollback (its Rollbacker) makes the trap idle at once wherever it is: the arming timer is dropped,
// a running pop-up is stopped and the spikes are hidden and harmless.
//
// Template: a Rigidbody2D, Rollbacker, Updater and Scheduler on the root, a trigger collider on the root
// covering the cell (the arming sensor), and the spikes on a child object named "Spikes" carrying their
// SpriteRenderer and their own trigger collider, enabled only while the spikes are lethal.
#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/contact_receiver_2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "game/world/effects/sound_source.h"
#include "game/world/entity/entity.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Ruskel {

class Scheduler;

class SpikeTrap : public EntityClass<SpikeTrap>, public Engine::ContactReceiver2D {
public:
    static constexpr const char* kActivateKey = "activate";
    // Local y of the spikes: hidden, peeking, up.
    static constexpr float kHiddenY = -0.8f;
    static constexpr float kPeekY = -0.6f;
    static constexpr float kUpY = 0.0f;
    // Seconds of the peek and of the full rise.
    static constexpr float kMoveDuration = 0.1f;

    SpikeTrap() = default;
    SpikeTrap(const SpikeTrap& other) : EntityClass(other), Engine::ContactReceiver2D(other) {}

    bool IsActivated() const { return isActivated_; }
    bool IsActivating() const { return isActivating_; }
    // A pop-up is running (from the timer's firing until the spikes are back down).
    bool IsPoppingUp() const { return popUp_.IsActive(); }

    // Arms the trap (nothing when lethal or armed already).
    void Activate();
    // Makes the trap idle: timer dropped, pop-up stopped, spikes hidden and harmless.
    void Deactivate();
    // The spikes' lethality: flag, their collider and their renderer.
    void SetActivated(bool activated);
    // The spikes' local y (x and z kept).
    void MoveSpike(float y);
    float SpikeY() const;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBegin();
    void OnEnd();
    void PopUp();
    void StopPopUp();
    bool IsTriggered() const;

    SoundSource sound_;
    Scheduler* scheduler_ = nullptr;
    Engine::Ref<Engine::SpriteRenderer> spikesRenderer_;
    Engine::Ref<Engine::Collider2D> spikesCollider_;
    std::unique_ptr<Engine::TweenRunner> runner_;
    Engine::Sequence popUp_;
    bool isActivated_ = false;
    bool isActivating_ = false;
};

}  // namespace Ruskel
