/*
 * Carries one pose from character to character as the stack changes. Retire() copies the outgoing
 * character's local position and direction into position_ and direction_, and PlaceInPlay() writes
 * them to the incoming one, so a swap leaves the place and heading as they were. The operations
 * run Validate() before they rely on characters_.back(), which is therefore alive whenever the
 * stack is not empty.
 */
#include "game/world/character/default_character_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/world/character/character.h"
#include "game/world/entity/entity_manager.h"
#include "game/world/pool/pool_manager.h"

namespace Ruskel {

DefaultCharacterManager::DefaultCharacterManager(IEntityManager& entityManager, Engine::Transform& container)
    : entityManager_(entityManager), container_(container), position_(container.Position()) {}

// Stops at the first live character from the top. Retired characters below are dead as well, so a
// top killed from outside drains the whole stack: with A retired under a killed B, both go and A
// is not brought back.
void DefaultCharacterManager::Validate() {
    while (!characters_.empty() && !characters_.back()->IsAlive()) characters_.pop_back();
}

void DefaultCharacterManager::FetchCharacter() {
    if (!characters_.empty()) FetchCharacter(*characters_.back());
}

void DefaultCharacterManager::FetchCharacter(Character& character) {
    const Engine::Transform& transform = character.GetTransform();
    position_ = transform.LocalPosition();
    direction_ = MoveDirectionUtils::FromAngle(transform.LocalRotationZ());
}

Engine::Vec3 DefaultCharacterManager::Position() {
    Validate();
    FetchCharacter();
    return position_;
}

void DefaultCharacterManager::SetPosition(Engine::Vec3 position) {
    Validate();
    if (!characters_.empty()) characters_.back()->GetTransform().SetLocalPosition({position.x, position.y, 0});
    // Keeps the given z although the transform gets 0: after {2, 3, 5}, Position() answers z 0
    // with a character in play and z 5 without one.
    position_ = position;
}

MoveDirection DefaultCharacterManager::Direction() {
    Validate();
    FetchCharacter();
    return direction_;
}

void DefaultCharacterManager::SetDirection(MoveDirection direction) {
    Validate();
    if (!characters_.empty()) characters_.back()->GetTransform().SetLocalRotationZ(ComputeAngle(direction));
    direction_ = direction;
}

Character* DefaultCharacterManager::GetCharacter() {
    Validate();
    return characters_.empty() ? nullptr : characters_.back();
}

void DefaultCharacterManager::Push() {
    // Drop the characters a reset killed before the pool hands one of them out again.
    Validate();
    IPoolManager* pools = entityManager_.PoolManager();
    Character* character = pools ? pools->Create<Character>() : nullptr;
    if (character) Push(*character);
}

void DefaultCharacterManager::Push(Character& character) {
    std::erase(characters_, &character);
    Validate();
    character.GetObject().SetParent(&container_.GetObject(), false);
    if (!characters_.empty()) Retire(*characters_.back());
    PlaceInPlay(character);
    characters_.push_back(&character);
}

void DefaultCharacterManager::Pop() {
    Validate();
    if (!characters_.empty()) {
        Character* top = characters_.back();
        Retire(*top);
        characters_.pop_back();
    }
    // Validate() must not run between the pop above and this point: the next character is still
    // dead from its own Retire() and would be dropped instead of resurrected.
    if (!characters_.empty()) {
        Character& next = *characters_.back();
        if (!next.IsAlive()) next.Resurrect();
        next.GetObject().SetActive(true);
        PlaceInPlay(next);
    }
}

void DefaultCharacterManager::Retire(Character& character) {
    // The pose is read before the character leaves play, because PlaceInPlay() hands it to the
    // successor.
    FetchCharacter(character);
    character.GetObject().SetActive(false);
    character.Kill();
}

void DefaultCharacterManager::PlaceInPlay(Character& character) {
    Engine::Transform& transform = character.GetTransform();
    transform.SetLocalPosition({position_.x, position_.y, 0});
    transform.SetLocalRotationZ(ComputeAngle(direction_));
    entityManager_.AddEntity(character);
}

}  // namespace Ruskel
