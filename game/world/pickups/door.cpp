#include "game/world/pickups/door.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

void Door::Awake() {
    Engine::Object& object = GetObject();
    collider_ = object.GetComponentInChildren<Engine::Collider2D>(true);
    opened_ = object.FindChild("Opened");
    closed_ = object.FindChild("Closed");
    Updater* updater = &object.GetOrAddComponent<Updater>();
    updater->OnBegin([this] { Open(); });
}

void Door::Open() {
    isClosed_ = false;
    if (Engine::Collider2D* collider = collider_.Get()) collider->SetTrigger(true);
    if (Engine::Object* opened = opened_.Get()) opened->SetActive(true);
    if (Engine::Object* closed = closed_.Get()) closed->SetActive(false);
}

void Door::Close() {
    isClosed_ = true;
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
    Close();
}

}  // namespace Ruskel
