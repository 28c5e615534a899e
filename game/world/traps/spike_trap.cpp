/*
 * Runs the trap through waiting, arming, popping up and being lethal. A character's entry starts
 * the scheduler's timer, and when that fires PopUp builds a tween sequence that moves the spikes
 * and switches lethality at set points, advanced by the updater through runner_. isActivating_
 * marks the wait, popUp_ the movement and isActivated_ the lethal span within it, so making the
 * trap idle means clearing each of them that is set.
 */
#include "game/world/traps/spike_trap.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/world/character/character.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/state_manager.h"
#include "game/world/entity/updater.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

void SpikeTrap::Awake() {
    Engine::Object& object = GetObject();
    // Without this child both refs stay empty; the methods that use them check first, so the
    // trap's timing still runs with nothing to show or touch.
    if (Engine::Object* spikes = object.FindChild("Spikes")) {
        spikesRenderer_ = spikes->GetComponent<Engine::SpriteRenderer>();
        spikesCollider_ = spikes->GetComponent<Engine::Collider2D>();
    }
    runner_ = std::make_unique<Engine::TweenRunner>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    scheduler_ = &object.GetOrAddComponent<Scheduler>();
    Rollbacker* rollbacker = &object.GetOrAddComponent<Rollbacker>();
    rollbacker->OnRollback([this] { Deactivate(); });
    updater->OnBegin([this] { OnBegin(); })
        .OnEnd([this] { OnEnd(); })
        .OnUpdate([this](float delta) { runner_->Update(delta); });
}

// The sequence's callbacks capture `this`, so it must not outlive the trap.
void SpikeTrap::OnDestroy() { StopPopUp(); }

void SpikeTrap::OnBegin() {
    isActivating_ = false;
    // The sequence is killed before lethality is cleared, so no leftover callback can switch it on
    // again.
    StopPopUp();
    SetActivated(false);
}

void SpikeTrap::OnEnd() {
    // The scheduler drops the arming timer itself.
    isActivating_ = false;
    StopPopUp();
}

// Also false when a manager is absent, which leaves the trap inert.
bool SpikeTrap::IsTriggered() const {
    IEntityManager* manager = EntityManager();
    IStateManager* state = manager ? manager->StateManager() : nullptr;
    return state && state->IsTriggered();
}

// The height is not touched here; PopUp moves the spikes to kHiddenY before each new rise.
void SpikeTrap::SetActivated(bool activated) {
    isActivated_ = activated;
    if (Engine::Collider2D* collider = spikesCollider_.Get()) collider->SetEnabled(activated);
    if (Engine::SpriteRenderer* renderer = spikesRenderer_.Get()) renderer->SetEnabled(activated);
}

void SpikeTrap::MoveSpike(float y) {
    Engine::SpriteRenderer* renderer = spikesRenderer_.Get();
    if (!renderer) return;
    Engine::Transform& transform = renderer->GetTransform();
    Engine::Vec3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

float SpikeTrap::SpikeY() const {
    const Engine::SpriteRenderer* renderer = spikesRenderer_.Get();
    return renderer ? renderer->GetTransform().LocalPosition().y : 0.0f;
}

void SpikeTrap::Activate() {
    if (isActivated_ || isActivating_) return;
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    if (!config || !scheduler_) return;
    // Set only once the config and scheduler are known to exist. Set earlier, a failed call would
    // leave the trap marked as armed with no timer, and later calls would return at the first
    // check.
    isActivating_ = true;
    scheduler_->ScheduleOnce(kActivateKey, config->SpikeTrapActivationDuration(), [this] { PopUp(); });
}

void SpikeTrap::Deactivate() {
    // This check and the next are independent, because a trap armed again during the peek has a
    // pending timer and a running pop-up at once.
    if (isActivating_) {
        isActivating_ = false;
        if (scheduler_) scheduler_->Unschedule(kActivateKey);
    }
    // Also while the spikes only peek out: the pop-up would otherwise carry on and turn lethal.
    if (isActivated_ || IsPoppingUp()) {
        StopPopUp();
        SetActivated(false);
    }
}

void SpikeTrap::StopPopUp() {
    popUp_.Kill();
    // Dropping the old handle leaves an empty sequence, so IsPoppingUp no longer reports the
    // killed one.
    popUp_ = Engine::Sequence();
}

void SpikeTrap::PopUp() {
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    isActivating_ = false;
    // A trap armed again while its spikes only peeked out starts afresh instead of running two pop-ups.
    StopPopUp();
    SetActivated(false);
    // SetActivated(false) has just hidden the picture, but the peek must be visible while the
    // collider stays off, so the renderer is enabled on its own.
    if (Engine::SpriteRenderer* renderer = spikesRenderer_.Get()) renderer->SetEnabled(true);
    sound_.Play(Audio::SpikeTrap);
    MoveSpike(kHiddenY);
    if (!config) return;

    // Each tween below names only its target height; the getter supplies where the spikes are now.
    auto getter = [this] { return SpikeY(); };
    auto setter = [this](float y) { MoveSpike(y); };
    // With an appear time of 0.5 s, an effective time of 2 s and a disappear time of 0.3 s, the
    // spikes peek at 0.1 s, turn lethal at 0.6 s, are fully up at 0.7 s, start down at 2.7 s and
    // become harmless at 3.0 s. The lethal span is therefore 2.4 s, longer than the effective time
    // by the rise and the retreat.
    popUp_ = Engine::Sequence::Create()
                 .Append(Engine::Tween::To<float>(getter, setter, kPeekY, kMoveDuration)
                             .SetEase(config->SpikeTrapAppearEase()))
                 .AppendInterval(config->SpikeTrapAppearDuration())
                 .AppendCallback([this] { SetActivated(true); })
                 .Append(Engine::Tween::To<float>(getter, setter, kUpY, kMoveDuration)
                             .SetEase(config->SpikeTrapAppearEase()))
                 .AppendInterval(config->SpikeTrapEffectiveDuration())
                 .Append(Engine::Tween::To<float>(getter, setter, kHiddenY, config->SpikeTrapDisappearDuration())
                             .SetEase(config->SpikeTrapDisappearEase()))
                 .AppendCallback([this] { SetActivated(false); })
                 .SetTarget(*this)
                 .SetRunner(*runner_);
}

void SpikeTrap::OnTriggerEnter2D(Engine::Collider2D& other) {
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character || !IsTriggered()) return;
    // The trap's own collider is not passed in, so the flag alone decides whether an entry arms
    // the trap or is a hit.
    if (!isActivated_) {
        Activate();
        return;
    }
    HitRollback(*character).Apply();
}

}  // namespace Ruskel
