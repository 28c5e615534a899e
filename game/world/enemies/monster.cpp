/*
 * Leaves movement to the Patroller and handles the contact with a character itself. Awake()
 * fetches or adds the components, OnBegin() passes the level's settings to the patroller, and
 * OnTriggerEnter2D() runs the death sequence.
 */
#include "game/world/enemies/monster.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/common/audio_ids.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/enemies/patroller.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/updater.h"
#include "game/world/physics_layers.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

Monster::~Monster() = default;

void Monster::Awake() {
    Engine::Object& object = GetObject();
    patroller_ = &object.GetOrAddComponent<Patroller>();
    // The shift turns the layer index into a mask bit, which the patroller clears from its raycast
    // mask; otherwise a character ahead would count as an obstacle and turn the monster round
    // before contact.
    patroller_->SetObstacleIgnoredLayers(1 << PhysicsLayers::Character);
    Rollbacker* rollbacker = &object.GetOrAddComponent<Rollbacker>();
    rollbacker->OnRollback([] {});
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { OnBegin(); });
}

void Monster::OnBegin() {
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    // Without a config the patroller keeps the speed and turning time it already has.
    if (!config || !patroller_) return;
    patroller_->SetSpeed(config->MonsterSpeed());
    patroller_->SetTurningDuration(config->MonsterTurningDuration());
}

void Monster::PlayDieSound() {
    services_.PlaySound(Audio::MonsterDie);
}

void Monster::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Lets a single contact count: further trigger calls after Kill() end here, without a second
    // sound, effect or rollback.
    if (!IsAlive()) return;
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character) return;
    HitRollback hit(*character);
    PlayDieSound();
    EffectUtils::CreateEffectAt<MonsterDeathEffect>(*this);
    Kill();
    hit.Apply();
}

}  // namespace Ruskel
