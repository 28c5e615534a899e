/*
 * Turns a pivot body in timed steps and carries the connected pieces with it. Connect records each
 * piece's pose in an Entry; Activate starts the timer, and TurnStep moves the root and then has
 * SyncConnectedEntries place the pieces. Each placement is computed from the pose at connection
 * and not from the previous step, so errors do not build up in the pieces. Trigger flags and body
 * types are saved in the entries and put back on disconnection.
 */
#include "game/world/rotators/rotator.h"

#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "game/world/character/snapping.h"
#include "game/world/entity/config_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/entity/scheduler.h"
#include "game/world/entity/updater.h"
#include "game/world/rotators/can_rotate.h"
#include "game/world/rotators/sticker.h"

namespace Ruskel {

// ---- Entry ----

Rotator::Entry::Entry(Entity& entity, Engine::Rigidbody2D& body, Engine::Rigidbody2D& root)
    : entity_(&entity),
      body_(&body),
      root_(&root),
      bodyType_(body.BodyType()),
      offset_(body.Position() - root.Position()),
      rotation_(body.Rotation()),
      rootRotation_(root.Rotation()) {
    // The initialisers above have already saved the body type, so switching to kinematic here does
    // not lose what Disconnect restores.
    ListColliders();
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

bool Rotator::Entry::IsAlive() const {
    const Entity* entity = entity_.Get();
    return entity && entity->IsAlive();
}

void Rotator::Entry::ListColliders() {
    Engine::Rigidbody2D* body = body_.Get();
    if (!body) return;
    for (Engine::Collider2D* collider : body->GetAttachedColliders()) {
        bool listed = false;
        // A known collider is skipped because its flag may have been forced to trigger since;
        // listing it again would take that for its initial value.
        for (const auto& [known, trigger] : colliders_) listed = listed || known.Get() == collider;
        if (!listed) colliders_.emplace_back(collider, collider->IsTrigger());
    }
}

void Rotator::Entry::Sync() {
    Engine::Rigidbody2D* body = body_.Get();
    Engine::Rigidbody2D* root = root_.Get();
    if (!body || !root) return;
    // Only the turn since connection counts: a root connected at 90 and now at 85 gives -5, which
    // swings the offset by -5 degrees and brings a piece connected at 10 to 5.
    const float turned = root->Rotation() - rootRotation_;
    body->SetPosition(root->Position() + Engine::Rotate(offset_, turned));
    body->SetRotation(root->Rotation() + rotation_ - rootRotation_);
}

void Rotator::Entry::SetTriggers(bool triggers) {
    // Late colliders must be listed before the loop changes flags, so that their own setting is
    // what gets remembered.
    ListColliders();
    for (const auto& [collider, initial] : colliders_)
        if (Engine::Collider2D* c = collider.Get()) c->SetTrigger(triggers ? true : initial);
}

void Rotator::Entry::Disconnect() {
    SetTriggers(false);
    if (Engine::Rigidbody2D* body = body_.Get()) {
        body->SetBodyType(bodyType_);
        body->SetRotation(rotation_);
    }
}

// ---- Rotator ----

Rotator::~Rotator() = default;

void Rotator::Awake() {
    Engine::Object& object = GetObject();
    body_ = &object.GetOrAddComponent<Engine::Rigidbody2D>(Engine::RigidbodyType2D::Kinematic);
    Updater* updater = &object.GetOrAddComponent<Updater>();
    scheduler_ = &object.GetOrAddComponent<Scheduler>();
    clockwiseRenderer_ = object.FindChild("Clockwise");
    counterClockwiseRenderer_ = object.FindChild("CounterClockwise");
    ShowSense();
    // The order matters: once the pieces are let go, the return to angle 0 finds no entries and
    // leaves them where they stand.
    updater->OnEnd([this] {
        Disconnect();
        Deactivate();
    });
}

void Rotator::SetClockwise(bool clockwise) {
    if (clockwise == isClockwise_) return;
    isClockwise_ = clockwise;
    ShowSense();
}

void Rotator::ShowSense() {
    if (clockwiseRenderer_) clockwiseRenderer_->SetActive(isClockwise_);
    if (counterClockwiseRenderer_) counterClockwiseRenderer_->SetActive(!isClockwise_);
}

void Rotator::Connect(Entity& entity) {
    auto* link = entity.GetObject().GetComponent<CanRotate>();
    if (!link) return;
    link->SetRotator(this);
    if (auto* sticker = entity.GetObject().GetComponent<Sticker>()) sticker->SetSticky(true);
    auto* body = entity.GetObject().GetComponent<Engine::Rigidbody2D>();
    if (!body || !body_) return;
    entries_.emplace_back(entity, *body, *body_);
}

void Rotator::Disconnect() {
    for (Entry& entry : entries_) {
        // The entity may be gone while its entry remains, so the link is cleared only if it still
        // resolves; the entry checks its body and colliders for itself.
        if (Entity* entity = entry.GetEntity()) {
            auto* link = entity->GetObject().GetComponent<CanRotate>();
            // A piece that has joined another rotator meanwhile is left to it.
            if (link && link->GetRotator() == this) link->SetRotator(nullptr);
        }
        entry.Disconnect();
    }
    entries_.clear();
}

void Rotator::Activate() {
    // The flag is held until the last step or Deactivate, so a second activation can't reset the
    // step count in the middle of a turn.
    if (turning_ || !scheduler_) return;
    const IEntityManager* manager = EntityManager();
    const IConfigManager* config = manager ? manager->ConfigManager() : nullptr;
    if (!config) return;
    turning_ = true;
    stepCount_ = 0;
    scheduler_->Schedule(kRotatingKey, config->RotatorRotatingDuration() / kStepsPerTurn, [this] { TurnStep(); });
}

void Rotator::TurnStep() {
    if (!body_) return;
    // Clockwise from 0 the steps give -5, -10 and so on, reaching -90 at the eighteenth.
    float angle = body_->Rotation() + (isClockwise_ ? -kStepAngle : kStepAngle);
    ++stepCount_;
    if (stepCount_ >= kStepsPerTurn) {
        // Rounding removes the float error of the repeated additions, so later turns start from an
        // exact right angle.
        angle = Snapping::NearestRightAngle(angle);
        scheduler_->Unschedule(kRotatingKey);
        turning_ = false;
    }
    // The root is turned before the pieces are placed, because Entry::Sync reads the root's
    // current pose.
    body_->SetRotation(angle);
    SyncConnectedEntries();
}

// Works at any point of a turn: the timer is removed first so no further step follows, and the
// flag and count are cleared so that Activate can start afresh.
void Rotator::Deactivate() {
    if (scheduler_) scheduler_->Unschedule(kRotatingKey);
    turning_ = false;
    stepCount_ = 0;
    if (body_) body_->SetRotation(0);
    SyncConnectedEntries();
}

// Removes dead entries by moving the last one into the gap, so the order of entries is not kept.
// The index stays put after a removal, because the entry moved there has not been checked yet:
// with three entries and the first dead, the third is examined next at index 0.
void Rotator::SyncConnectedEntries() {
    std::size_t i = 0;
    while (i < entries_.size()) {
        if (entries_[i].IsAlive()) {
            entries_[i].Sync();
            ++i;
            continue;
        }
        // An entity can still resolve here although it is no longer alive, so its stickiness is
        // taken back before the entry goes.
        if (Entity* entity = entries_[i].GetEntity())
            if (auto* sticker = entity->GetObject().GetComponent<Sticker>()) sticker->SetSticky(false);
        // The last entry is simply popped; moving it would assign it to itself.
        if (i + 1 != entries_.size()) entries_[i] = std::move(entries_.back());
        entries_.pop_back();
    }
}

// Sets every piece and not just the one ridden, since any of them could touch the character during
// a turn. Repeating the call changes nothing, as the initial flags are kept in the entries.
void Rotator::AttachCharacter() {
    for (Entry& entry : entries_) entry.SetTriggers(true);
}

void Rotator::DetachCharacter() {
    for (Entry& entry : entries_) entry.SetTriggers(false);
}

}  // namespace Ruskel
