#pragma once
// EmptyAction: does nothing and answers a new EmptyAction (never nullptr), so pushing it always counts.
#include "game/world/state/action.h"

namespace Ruskel {

class EmptyAction : public IAction {
public:
    ActionPtr Process(IEntityManager& manager) override;
};

}  // namespace Ruskel
