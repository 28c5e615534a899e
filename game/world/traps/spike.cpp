/*
 * Turns solid contact with a character into a hit and pulses the tint of the spike layer. The
 * updater's begin and end start and stop the pulse, and its update drives the runner.
 */
#include "game/world/traps/spike.h"

#include "engine/core/object.h"
#include "engine/physics/collision_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/updater.h"
#include "game/world/state/hit_rollback.h"

namespace Ruskel {

void Spike::Awake() {
    Engine::Object& object = GetObject();
    tileMap_ = object.GetComponentInChildren<Engine::TileLayer>(true);
    runner_ = std::make_unique<Engine::TweenRunner>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { pulse_.Start(*runner_, *this, [this] { return tileMap_.Get(); }); })
        .OnEnd([this] { pulse_.Stop(); })
        .OnUpdate([this](float delta) { runner_->Update(delta); });
}

// Covers destruction while the pulse still runs, since its layer lookup captures `this`.
void Spike::OnDestroy() { pulse_.Stop(); }

void Spike::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Character* character = PhysicsUtils::GetEntity<Character>(collision.collider);
    if (!character) return;
    HitRollback(*character, false).Apply();
}

}  // namespace Ruskel
