#pragma once
// HitRollback: the one protocol by which every lethal hazard ends or rewinds an attempt.
//
// A hazard that touches the character captures the hit first (before its own reaction, which may remove
// the hazard from the level), then applies it:
//
//   if (Character* character = PhysicsUtils::GetEntity<Character>(other)) {
//       HitRollback hit(*character);            // or HitRollback(*character, false) for spike tiles
//       ...the hazard's own reaction...
//       hit.Apply();
//   }
//
// Apply: with the shield up the shield breaks and the rollback runs at once (the attempt goes on);
// otherwise the state manager's Fail(rollback) ends the attempt and keeps the rollback for the revive.
//
// The rollback: IsTriggered is reset (hazard timers freeze until the next move), every registered
// Rollbacker runs, and, when the character was moving at the hit, the character then in play lets go of
// any carrier it is welded to, the last dash is undone and the character is stopped. It holds the entity manager only: the character object may have
// gone back to the pool and been handed out again by the time a revive runs it, so it stops whatever
// character is in play then, never a captured pointer.
#include <functional>

namespace Ruskel {

class Character;
class IEntityManager;

class HitRollback {
public:
    // Captures the character's level and whether it stood still at the hit.
    explicit HitRollback(Character& character);
    HitRollback(Character& character, bool wasStopped);

    // Step 4/5 of the protocol: shield, or Fail. False when nothing was done (the character is in no
    // level, or the attempt has already ended).
    bool Apply();

    // The rollback to run now or at the revive.
    std::function<void()> MakeRollback() const;
    // The rollback itself on a level.
    static void Run(IEntityManager& manager, bool wasStopped);

    bool WasStopped() const { return wasStopped_; }
    IEntityManager* Manager() const { return manager_; }

private:
    Character* character_;
    IEntityManager* manager_;
    bool wasStopped_;
};

}  // namespace Ruskel
