#include "game/world/pickups/blink.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/world/character/character.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/state_manager.h"
#include "game/world/entity/updater.h"
#include "game/world/pickups/gate_occupancy.h"

namespace Ruskel {

void Blink::Awake() {
    Engine::Object& object = GetObject();
    collider_ = object.GetComponentInChildren<Engine::Collider2D>(true);
    opened_ = object.FindChild("Opened");
    closed_ = object.FindChild("Closed");
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updateSwitch_ = updater->NextUpdateSwitch();
    updater->OnBegin([this] { OnBegin(); }).OnUpdate([this](float delta) { OnUpdate(delta); });
}

void Blink::RestIfIdle() {
    updateSwitch_.SetAwake(isClosed_ || isTouching_);
}

void Blink::OnBegin() {
    isTouching_ = false;
    Open();  // rests the callback
}

bool Blink::IsTriggered() const {
    IEntityManager* manager = EntityManager();
    IStateManager* state = manager ? manager->StateManager() : nullptr;
    return state && state->IsTriggered();
}

bool Blink::IsCharacterInside(float depth) const {
    const Engine::Collider2D* gate = collider_.Get();
    return gate && GateOccupancy::CharacterOverlaps(*this, *gate, depth);
}

void Blink::OnUpdate(float delta) {
    if (isTouching_ && !IsCharacterNear()) {
        isTouching_ = false;
        RestIfIdle();
    }
    // Never closed around the character: one put back inside it (a rollback, a revive) opens it.
    if (isClosed_ && IsCharacterInside(GateOccupancy::kInsideDepth)) {
        Open();
        return;
    }
    if (!isClosed_ || !IsTriggered()) return;
    closedTime_ += delta;
    IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    if (config && closedTime_ >= config->BlinkClosingDuration() && !IsCharacterAgainst()) Open();
}

bool Blink::IsCharacterAgainst() const { return isTouching_ && IsCharacterNear(); }

bool Blink::IsCharacterNear() const {
    IEntityManager* manager = EntityManager();
    ICharacterManager* characters = manager ? manager->CharacterManager() : nullptr;
    const Character* character = characters ? characters->GetCharacter() : nullptr;
    const Engine::Collider2D* gate = collider_.Get();
    if (!character || !gate || !character->Body()) return false;
    const auto* shape = character->GetObject().GetComponent<Engine::Collider2D>();
    if (!shape) return false;
    // The distance from the body's centre to the gate's box, against the body's radius.
    const Engine::Bounds2D box = gate->Bounds();
    const Engine::Vec2 centre = character->Body()->Position();
    const Engine::Vec2 nearest{std::clamp(centre.x, box.min.x, box.max.x), std::clamp(centre.y, box.min.y, box.max.y)};
    const float radius = shape->Bounds().Extents().x;
    return Engine::Distance(centre, nearest) <= radius + kRestTolerance;
}

void Blink::Open() {
    isClosed_ = false;
    RestIfIdle();
    if (Engine::Collider2D* collider = collider_.Get()) collider->SetTrigger(true);
    if (Engine::Object* opened = opened_.Get()) opened->SetActive(true);
    if (Engine::Object* closed = closed_.Get()) closed->SetActive(false);
    sound_.Play(Audio::BlinkOpened);
}

void Blink::Close() {
    isClosed_ = true;
    RestIfIdle();
    if (Engine::Collider2D* collider = collider_.Get()) collider->SetTrigger(false);
    if (Engine::Object* opened = opened_.Get()) opened->SetActive(false);
    if (Engine::Object* closed = closed_.Get()) closed->SetActive(true);
    sound_.Play(Audio::BlinkClosed);
}

void Blink::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (isClosed_ || IsTriggered() || !PhysicsUtils::GetEntity<Character>(other)) return;
    // Not on the character: a body that overlaps the gate leaves it open, and it closes behind the body
    // when it leaves (below).
    if (IsCharacterInside(0.0f)) return;
    Close();
}

void Blink::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!PhysicsUtils::GetEntity<Character>(other)) return;
    // Closing under the character (the entry above) switches the collider and reports a trigger exit:
    // the gate is closed already and only its closed time restarts. An exit reported while the body
    // still overlaps the gate (its collider switched under it) does not close it on the body.
    if (!isClosed_) {
        if (IsCharacterInside(0.0f)) return;
        Close();
    }
    closedTime_ = 0.0f;
}

void Blink::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (PhysicsUtils::GetEntity<Character>(collision.collider)) {
        isTouching_ = true;
        RestIfIdle();
    }
}

void Blink::OnCollisionExit2D(const Engine::Collision2D& collision) {
    // The contact of a body snapped against the gate ends a hair away from it: it still rests there.
    if (PhysicsUtils::GetEntity<Character>(collision.collider) && !IsCharacterNear()) {
        isTouching_ = false;
        RestIfIdle();
    }
}

}  // namespace Ruskel
