#pragma once
// The boosters when there is no booster service: none is listed and none has a view (GetInfo answers
// null), so nothing adds to the world's values. It raises no events.
#include <memory>
#include <span>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "framework/observer_manager.h"
#include "game/services/booster_manager.h"

namespace Ruskel {

class NullBoosterManager : public Ovra::ObserverManager<BoosterObserver>, public IBoosterManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    std::span<const Booster> AllBoosters() const override { return {}; }
    std::shared_ptr<IBoosterInfo> GetInfo(Booster /*booster*/) const override { return nullptr; }
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::IBoosterManager> {
    using type = Ruskel::NullBoosterManager;
};
