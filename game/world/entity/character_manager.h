#pragma once
// ICharacterManager: the level's stack of player characters; the top one is in play, the others wait
// dead and inactive until a Pop uncovers them. The character stack (DefaultCharacterManager,
// game/world/character/) implements it.
//
// Position and Direction are those of the character in play, read back from its transform (local to the
// character layer); without one they are the values remembered last, so a new character is placed where
// the last one was seen.
#include "engine/core/math.h"
#include "game/common/move_direction.h"

namespace Ruskel {

class Character;

class ICharacterManager {
public:
    virtual ~ICharacterManager() = default;

    virtual Engine::Vec3 Position() = 0;
    // Moves the character in play to (x, y, 0) and remembers all three values.
    virtual void SetPosition(Engine::Vec3 position) = 0;
    virtual MoveDirection Direction() = 0;
    // Turns the character in play to the direction's angle and remembers it.
    virtual void SetDirection(MoveDirection direction) = 0;
    // The character in play, or nullptr.
    virtual Character* GetCharacter() = 0;
    // Takes a new character from the pool and puts it in play on top of the stack.
    virtual void Push() = 0;
    // Retires the character in play and returns the one below it (if any) to play.
    virtual void Pop() = 0;
};

}  // namespace Ruskel
