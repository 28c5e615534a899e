/*
 * Runs its actions in order and gathers their inverses, so that a group can be pushed and undone
 * as one move. Null entries and actions that did nothing add no inverse; when none remains, the
 * null answer makes DefaultStateManager::Push record nothing.
 */
#include "game/world/state/composite_action.h"

#include <utility>

namespace Ruskel {

CompositeAction::CompositeAction(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

CompositeAction::CompositeAction(std::initializer_list<ActionPtr> actions) : actions_(actions) {}

ActionPtr CompositeAction::Process(IEntityManager& manager) {
    std::vector<ActionPtr> inverses;
    for (const ActionPtr& action : actions_) {
        if (!action) continue;
        if (ActionPtr inverse = action->Process(manager)) inverses.push_back(std::move(inverse));
    }
    if (inverses.empty()) return nullptr;
    if (inverses.size() == 1) return std::move(inverses.front());
    return std::make_shared<CompositeAction>(std::vector<ActionPtr>(inverses.rbegin(), inverses.rend()));
}

}  // namespace Ruskel
