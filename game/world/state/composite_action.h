#pragma once
// CompositeAction: several actions processed as one, in list order.
//
// The answer collects the non-null inverses: nullptr when there is none, the single inverse when there is
// one, else a CompositeAction over them in REVERSE order, so that undoing a composite undoes its last
// step first (the inverse of "a then b" is "undo b, then undo a").
#include <initializer_list>
#include <vector>

#include "game/world/state/action.h"

namespace Ruskel {

class CompositeAction : public IAction {
public:
    explicit CompositeAction(std::vector<ActionPtr> actions);
    CompositeAction(std::initializer_list<ActionPtr> actions);

    ActionPtr Process(IEntityManager& manager) override;

    const std::vector<ActionPtr>& Actions() const { return actions_; }

private:
    std::vector<ActionPtr> actions_;
};

}  // namespace Ruskel
