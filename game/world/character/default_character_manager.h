#pragma once
// DefaultCharacterManager: the level's stack of characters (see ICharacterManager).
//
// The top character is the only one in play (registered, alive, active); the ones below wait dead and
// inactive. Characters that died from outside the stack (a level reset kills every entity) are dropped
// from the top before every operation.
//
// Push() drops the dead characters BEFORE it takes the new one from the pool: the pool hands out the
// object it got back last, which after a level reset is the killed character itself, alive again; found
// on the stack after the hand-out it would look like a live character in play, be retired in place of the
// old one and sit twice on the stack. An instance the pool hands out is also taken off any older place
// in the stack, so the stack never holds one object twice.
//
// Position and Direction read the character in play on every query (its transform's local position, and
// the direction of its local z rotation); without one they answer the values remembered last.
#include <vector>

#include "engine/core/math.h"
#include "game/world/entity/character_manager.h"

namespace Engine {
class Transform;
}

namespace Ruskel {

class IEntityManager;

class DefaultCharacterManager : public ICharacterManager {
public:
    // `container`: the character layer the characters are parented to; neither is owned.
    DefaultCharacterManager(IEntityManager& entityManager, Engine::Transform& container);

    Engine::Vec3 Position() override;
    void SetPosition(Engine::Vec3 position) override;
    MoveDirection Direction() override;
    void SetDirection(MoveDirection direction) override;
    Character* GetCharacter() override;
    void Push() override;
    void Pop() override;

    // Puts a given character in play on top (Push() does this with one from the pool).
    void Push(Character& character);
    // The stack, bottom first (for tests and tools).
    const std::vector<Character*>& Characters() const { return characters_; }

private:
    void Validate();
    void FetchCharacter();
    void FetchCharacter(Character& character);
    void PlaceInPlay(Character& character);
    void Retire(Character& character);

    IEntityManager& entityManager_;
    Engine::Transform& container_;
    std::vector<Character*> characters_;
    Engine::Vec3 position_;
    MoveDirection direction_ = MoveDirection::Left;
};

}  // namespace Ruskel
