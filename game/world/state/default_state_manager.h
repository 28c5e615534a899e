#pragma once
// DefaultStateManager: the level outcome (playing or ended), the undo stack of the player's moves and the
// rollback kept from the fatal hit (see IStateManager).
//
// Fail: the death effect at the character's position, the character popped, the rollback kept, ended,
// Failed raised. Complete: the character popped, ended, Completed raised. Revive: the kept rollback runs
// (it stays kept), the ended state clears and Revived is raised. A second Fail or Complete in the same
// attempt answers false and does nothing.
#include <memory>
#include <vector>

#include "framework/observer_manager.h"
#include "game/world/entity/state_manager.h"
#include "game/world/state/action.h"

namespace Ruskel {

class EntityClassInfo;
class IEntityManager;

class DefaultStateManager : public Ovra::ObserverManager<StateObserver>, public virtual IStateManager {
public:
    // The entity manager is not owned.
    explicit DefaultStateManager(IEntityManager& entityManager);

    // The effect kind left where the character dies (CharacterDeathEffect unless set; nullptr: none).
    void SetDeathEffect(const EntityClassInfo* effectClass) { deathEffect_ = effectClass; }

    void ResetState() override;
    bool IsTriggered() const override { return isTriggered_; }
    void ResetTriggered() override { isTriggered_ = false; }
    bool Push(std::shared_ptr<IAction> action) override;
    bool Pop() override;
    bool Revive() override;
    bool Fail(Rollback rollback) override;
    bool Complete() override;

    bool IsEnded() const { return isEnded_; }
    // The inverses on the undo stack, most recent last.
    const std::vector<ActionPtr>& Actions() const { return actions_; }

private:
    void CreateDeathEffect();
    void PopCharacter();

    IEntityManager& entityManager_;
    const EntityClassInfo* deathEffect_;
    std::vector<ActionPtr> actions_;
    Rollback rollback_;
    bool isEnded_ = false;
    bool isTriggered_ = false;
};

}  // namespace Ruskel
