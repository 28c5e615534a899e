#pragma once
// CustomAction: a function of the entity manager that answers the inverse (or nullptr).
#include <functional>
#include <utility>

#include "game/world/state/action.h"

namespace Ruskel {

class CustomAction : public IAction {
public:
    using Function = std::function<ActionPtr(IEntityManager&)>;

    explicit CustomAction(Function function) : function_(std::move(function)) {}

    ActionPtr Process(IEntityManager& manager) override { return function_ ? function_(manager) : nullptr; }

private:
    Function function_;
};

}  // namespace Ruskel
