#pragma once
// IStateManager: the level outcome and the undo stack; an observer manager of StateObserver. The state
// manager (DefaultStateManager, game/world/state/) implements it.
//
// IsTriggered: the player has moved in this attempt (true from the first successful Push, false at the
// level start and after every hit rollback); the hazard timers count only while it is true.
#include <functional>
#include <memory>

#include "framework/observer_manager.h"
#include "game/world/state/state_observer.h"

namespace Ruskel {

class IAction;

class IStateManager : public virtual Ovra::IObserverManager<StateObserver> {
public:
    using Rollback = std::function<void()>;

    ~IStateManager() override = default;

    // A new empty undo stack, not ended, not triggered (the kept rollback stays).
    virtual void ResetState() = 0;
    virtual bool IsTriggered() const = 0;
    virtual void ResetTriggered() = 0;
    // Processes the action; false when it did nothing. Otherwise keeps its inverse and sets IsTriggered.
    virtual bool Push(std::shared_ptr<IAction> action) = 0;
    // Processes the last inverse (there is no redo); false when the stack is empty.
    virtual bool Pop() = 0;
    // Runs the kept rollback and ends the ended state; false when not ended.
    virtual bool Revive() = 0;
    // Ends the attempt: death effect, character popped, rollback kept, Failed raised; false when ended.
    virtual bool Fail(Rollback rollback) = 0;
    // Ends the attempt: character popped, Completed raised; false when ended.
    virtual bool Complete() = 0;
};

}  // namespace Ruskel
