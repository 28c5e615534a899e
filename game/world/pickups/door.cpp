#include "game/world/pickups/door.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/updater.h"
#include "game/world/pickups/gate_occupancy.h"

namespace Ruskel {

void Door::Awake() {
    Engine::Object& object = GetObject();
    collider_ = object.GetComponentInChildren<Engine::Collider2D>(true);
    opened_ = object.FindChild("Opened");
    closed_ = object.FindChild("Closed");
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updateSwitch_ = updater->NextUpdateSwitch();
    updater->OnBegin([this] { Open(); }).OnUpdate([this](float) { OnUpdate(); });
}

void Door::RestIfIdle() {
    updateSwitch_.SetAwake(isClosed_ || closePending_);
}

void Door::OnUpdate() {
    // A closed door never holds the character inside it: one put back into it opens it, and it closes
    // again behind the character when it leaves. An open door with no close pending has nothing to look
    // at (the usual case, at every step of a level full of doors): its callback then sleeps.
    if (!isClosed_ && !closePending_) return;
    Engine::Collider2D* collider = collider_.Get();
    if (!collider) return;
    if (isClosed_ && GateOccupancy::CharacterOverlaps(*this, *collider, GateOccupancy::kInsideDepth)) {
        Open();
    } else if (closePending_ && !GateOccupancy::CharacterOverlaps(*this, *collider)) {
        Close();
    }
}

void Door::Open() {
    isClosed_ = false;
    closePending_ = false;
    RestIfIdle();
    if (Engine::Collider2D* collider = collider_.Get()) collider->SetTrigger(true);
    if (Engine::Object* opened = opened_.Get()) opened->SetActive(true);
    if (Engine::Object* closed = closed_.Get()) closed->SetActive(false);
}

void Door::Close() {
    isClosed_ = true;
    closePending_ = false;
    RestIfIdle();
    if (Engine::Collider2D* collider = collider_.Get()) collider->SetTrigger(false);
    if (Engine::Object* opened = opened_.Get()) opened->SetActive(false);
    if (Engine::Object* closed = closed_.Get()) closed->SetActive(true);
    EffectUtils::CreateEffectAt<DoorEffect>(*this);
    sound_.Play(Audio::DoorClosed);
}

void Door::OnTriggerExit2D(Engine::Collider2D& other) {
    // Only an open door closes: a trigger exit reported for a door already closed (its collider switched
    // under the character) must not close it twice.
    if (isClosed_ || !PhysicsUtils::GetEntity<Character>(other)) return;
    // Not on the character: a trigger exit that comes while its body still overlaps the door (a
    // collider switched under it) leaves the door open until the body has left (OnUpdate).
    if (Engine::Collider2D* collider = collider_.Get(); collider && GateOccupancy::CharacterOverlaps(*this, *collider)) {
        closePending_ = true;
        RestIfIdle();
        return;
    }
    Close();
}

}  // namespace Ruskel
