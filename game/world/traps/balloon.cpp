/*
 * Lights a balloon's flames for a limited time and turns a character's entry into a hit rollback.
 * Activate, Deactivate and the timer all go through SetLethality, which keeps the flag, the
 * collider and the animators in step. A rollback or the updater's end puts the flames out before
 * the timer does.
 */
#include "game/world/traps/balloon.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

int Balloon::FireHash() {
    // Hashed on the first call only and then shared by all balloons.
    static const int hash = Engine::Animator::StringToHash(kFireParameter);
    return hash;
}

void Balloon::Awake() {
    Engine::Object& object = GetObject();
    if (Engine::Object* flames = object.FindChild("Flames")) lethalCollider_ = flames->GetComponent<Engine::Collider2D>();
    for (Engine::Animator* animator : object.GetComponentsInChildren<Engine::Animator>(true)) flames_.emplace_back(animator);
    Updater* updater = &object.GetOrAddComponent<Updater>();
    scheduler_ = &object.GetOrAddComponent<Scheduler>();
    Rollbacker* rollbacker = &object.GetOrAddComponent<Rollbacker>();
    rollbacker->OnRollback([this] { Deactivate(); });
    // Begin calls SetLethality directly because Deactivate would return early on a false flag and
    // leave the collider and animators unset.
    updater->OnBegin([this] { SetLethality(false); }).OnEnd([this] {
        if (isLethal_) Deactivate();
    });
}

void Balloon::SetLethality(bool lethal) {
    isLethal_ = lethal;
    if (Engine::Collider2D* collider = lethalCollider_.Get()) collider->SetEnabled(lethal);
    for (const auto& ref : flames_)
        if (Engine::Animator* animator = ref.Get()) animator->SetBool(FireHash(), lethal);
}

void Balloon::Activate() {
    if (isLethal_) return;
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    // Without a config there is no duration, and without a scheduler nothing would end the burn,
    // so the balloon stays unlit.
    if (!config || !scheduler_) return;
    SetLethality(true);
    scheduler_->ScheduleOnce(kDeactivateKey, config->BalloonEffectiveDuration(), [this] { SetLethality(false); });
}

void Balloon::Deactivate() {
    if (!isLethal_) return;
    // A stale timer would cut the next burn short: with a duration of 2 s, a balloon put out at
    // 1.5 s and relit at 1.8 s would go dark at 2 s.
    if (scheduler_) scheduler_->Unschedule(kDeactivateKey);
    SetLethality(false);
}

void Balloon::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The lethal collider is the only trigger of the balloon and is enabled only while the flames burn.
    if (!isLethal_) return;
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character) return;
    HitRollback(*character).Apply();
}

}  // namespace Ruskel
