#pragma once
// IAction: a change of the level that hands back its inverse. The state manager keeps the inverses of the
// player's moves on its undo stack; a hit rollback processes the last one.
#include <memory>

namespace Ruskel {

class IEntityManager;

class IAction {
public:
    virtual ~IAction() = default;
    // Performs the action on the level; answers the action that undoes it, or nullptr when nothing was
    // done.
    virtual std::shared_ptr<IAction> Process(IEntityManager& manager) = 0;
};

using ActionPtr = std::shared_ptr<IAction>;

}  // namespace Ruskel
