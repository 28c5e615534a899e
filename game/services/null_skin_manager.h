#pragma once
// The skins when there is no skin service: the first skin is current and stays so, none is listed and
// none has a view (GetInfo answers null), so no skin adds a booster bonus.
#include <memory>
#include <span>

#include "engine/tasks/completed_task.h"
#include "framework/null_service.h"
#include "game/services/skin_manager.h"

namespace Ruskel {

class NullSkinManager : public ISkinManager {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override {}

    Skin CurrentSkin() const override { return Skin::Rabbit; }
    void SetCurrentSkin(Skin /*skin*/) override {}
    std::span<const Skin> AllSkins() const override { return {}; }
    std::shared_ptr<ISkinInfo> GetInfo(Skin /*skin*/) const override { return nullptr; }
};

}  // namespace Ruskel

template <>
struct Ovra::NullServiceOf<Ruskel::ISkinManager> {
    using type = Ruskel::NullSkinManager;
};
