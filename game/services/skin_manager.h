#pragma once
// The character skins: which are owned, which one is current, and each skin's price and booster bonuses.
#include <memory>
#include <span>
#include <string_view>

#include "framework/service.h"
#include "game/services/skin.h"
#include "game/services/skin_info.h"

namespace Ruskel {

struct ISkinManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "ISkinManager";

    virtual Skin CurrentSkin() const = 0;
    // Ownership plays no part. Throws std::invalid_argument for a value outside Skin.
    virtual void SetCurrentSkin(Skin skin) = 0;
    // The seven skins in enum order: the shop's row order.
    virtual std::span<const Skin> AllSkins() const = 0;
    // A new view on every call; views of one skin share its state. Throws std::invalid_argument for a
    // value outside Skin.
    virtual std::shared_ptr<ISkinInfo> GetInfo(Skin skin) const = 0;
};

}  // namespace Ruskel
