/*
 * Tracks whether the attempt has ended and keeps the inverses of accepted moves. Push runs an
 * action and stores its inverse, and Pop runs the latest one. Fail and Complete end the attempt
 * once, and Revive reopens it after running the rollback that Fail stored. Observers are told
 * last, when the new state is already in place.
 */
#include "game/world/state/default_state_manager.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/world/effects/effect_kinds.h"
#include "game/world/entity/character_manager.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {

DefaultStateManager::DefaultStateManager(IEntityManager& entityManager)
    : entityManager_(entityManager), deathEffect_(&EntityClassInfo::Of<CharacterDeathEffect>()) {
    ResetState();
}

void DefaultStateManager::ResetState() {
    actions_ = {};
    isEnded_ = false;
    isTriggered_ = false;
}

bool DefaultStateManager::Push(std::shared_ptr<IAction> action) {
    if (!action) return false;
    ActionPtr inverse = action->Process(entityManager_);
    // A refused action leaves no inverse, so it neither grows the stack nor marks the attempt as
    // triggered.
    if (!inverse) return false;
    actions_.push_back(std::move(inverse));
    isTriggered_ = true;
    return true;
}

bool DefaultStateManager::Pop() {
    if (actions_.empty()) return false;
    // The inverse leaves the stack before it runs, so anything it does to the stack can't affect
    // the action in progress. Its own answer is dropped, so there is no redo.
    ActionPtr inverse = std::move(actions_.back());
    actions_.pop_back();
    inverse->Process(entityManager_);
    return true;
}

bool DefaultStateManager::Revive() {
    if (!isEnded_) return false;
    if (rollback_) {
        // Run a copy: the rollback stays kept, and it may not be replaced while it runs.
        const Rollback rollback = rollback_;
        rollback();
    }
    // Cleared only after the rollback, so a Fail or Complete called from inside the rollback is
    // still refused.
    isEnded_ = false;
    DispatchEvent([](const StateObserver& observer) {
        if (observer.Revived) observer.Revived();
    });
    return true;
}

bool DefaultStateManager::Fail(Rollback rollback) {
    if (isEnded_) return false;
    // The effect comes before the pop because it takes its position from the character manager,
    // while the character is still in play.
    CreateDeathEffect();
    PopCharacter();
    rollback_ = std::move(rollback);
    isEnded_ = true;
    DispatchEvent([](const StateObserver& observer) {
        if (observer.Failed) observer.Failed();
    });
    return true;
}

bool DefaultStateManager::Complete() {
    if (isEnded_) return false;
    PopCharacter();
    isEnded_ = true;
    DispatchEvent([](const StateObserver& observer) {
        if (observer.Completed) observer.Completed();
    });
    return true;
}

void DefaultStateManager::CreateDeathEffect() {
    if (!deathEffect_) return;
    IPoolManager* pools = entityManager_.PoolManager();
    Entity* effect = pools ? pools->Create(*deathEffect_) : nullptr;
    if (!effect) return;
    // The parent is set first, since the local position assigned below is relative to it.
    effect->GetObject().SetParent(&entityManager_.View().GetObject(), false);
    const Engine::Vec3 position =
        entityManager_.CharacterManager() ? entityManager_.CharacterManager()->Position() : Engine::Vec3{};
    effect->GetTransform().SetLocalPosition(position);
    entityManager_.AddEntity(*effect);
}

void DefaultStateManager::PopCharacter() {
    // Both endings come through here, and a level without a character manager simply has nothing
    // to pop.
    if (ICharacterManager* characters = entityManager_.CharacterManager()) characters->Pop();
}

}  // namespace Ruskel
