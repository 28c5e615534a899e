/*
 * Pairs teleporters by portal id and carries the character from one to the other. The id drives
 * the linking, and the trigger callbacks then work through the linked partner. A teleport spans
 * two callbacks: entering one end sets the flags on both, and leaving the other end clears them. A
 * rollback in between clears them instead, so both ends must change their flags together.
 */
#include "game/world/pickups/teleporter.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/world/character/character.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/effects/effect_utils.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/physics_utils.h"
#include "game/world/entity/rollbacker.h"
#include "game/world/entity/updater.h"

namespace Ruskel {

void Teleporter::Awake() {
    Engine::Object& object = GetObject();
    body_ = object.GetComponent<Engine::Rigidbody2D>();
    Updater* updater = &object.GetOrAddComponent<Updater>();
    // Both handlers capture this, so they must not be called once the teleporter is gone.
    updater->OnBegin([this] { OnBegin(); });
    Rollbacker* rollbacker = &object.GetOrAddComponent<Rollbacker>();
    rollbacker->OnRollback([this] { OnRollback(); });
}

void Teleporter::OnBegin() {
    if (portalId_ != kNoPortal) {
        Unlink();
        // Needed because SetPortalId ignores an unchanged id: a teleporter that kept id 3 and was
        // given 3 again would stay unlinked.
        portalId_ = kNoPortal;
    }
    isTeleporting_ = false;
    isSource_ = false;
}

void Teleporter::SetPortalId(int portalId) {
    if (portalId == portalId_) return;
    if (portalId_ != kNoPortal) Unlink();
    // Stored before Link(), which compares the other teleporters' ids with this one.
    portalId_ = portalId;
    if (portalId_ != kNoPortal) Link();
}

void Teleporter::Link() {
    IEntityManager* manager = EntityManager();
    if (!manager) return;
    for (Teleporter* candidate : manager->FindEntities<Teleporter>()) {
        // The candidate's present link is not looked at, so one that already has a partner is
        // taken over.
        if (candidate == this || candidate->portalId_ != portalId_) continue;
        linked_ = candidate;
        candidate->linked_ = this;
        return;
    }
}

void Teleporter::Unlink() {
    Teleporter* partner = linked_.Get();
    if (!partner) {
        linked_.Reset();
        return;
    }
    partner->linked_.Reset();
    linked_.Reset();
}

Engine::Vec2 Teleporter::BodyPosition() const { return body_ ? body_->Position() : GetTransform().Position().XY(); }

void Teleporter::OnTriggerEnter2D(Engine::Collider2D& other) {
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character || isTeleporting_) return;
    Teleporter* partner = linked_.Get();
    if (!partner) return;
    // Both ends are marked before the body moves, so that its arrival in the partner is not taken
    // for a new entry and sent back.
    isTeleporting_ = true;
    isSource_ = true;
    partner->isTeleporting_ = true;
    partner->isSource_ = false;
    if (Engine::Rigidbody2D* body = character->Body()) body->SetPosition(partner->BodyPosition());
    EffectUtils::CreateEffectAt<TeleportInEffect>(*this);
    character->BeginTeleporting();
}

void Teleporter::OnTriggerExit2D(Engine::Collider2D& other) {
    Character* character = PhysicsUtils::GetEntity<Character>(other);
    if (!character || character->IsStopped()) return;
    // Only the destination ends the teleport; the source sees the body leave as soon as it has
    // been moved away.
    if (!isTeleporting_ || isSource_) return;
    isTeleporting_ = false;
    if (Teleporter* partner = linked_.Get()) {
        partner->isTeleporting_ = false;
        partner->isSource_ = false;
    }
    EffectUtils::CreateEffectAt<TeleportOutEffect>(*this);
    character->EndTeleporting();
}

void Teleporter::OnRollback() {
    // The first end of the pair to get the rollback clears both, so the other returns here and
    // EndTeleporting() runs once.
    if (!isTeleporting_) return;
    isTeleporting_ = false;
    isSource_ = false;
    if (Teleporter* partner = linked_.Get()) {
        partner->isTeleporting_ = false;
        partner->isSource_ = false;
    }
    IEntityManager* manager = EntityManager();
    ICharacterManager* characters = manager ? manager->CharacterManager() : nullptr;
    if (Character* character = characters ? characters->GetCharacter() : nullptr) character->EndTeleporting();
}

}  // namespace Ruskel
