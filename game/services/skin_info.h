#pragma once
// A view of one skin: its configured name, price and booster bonuses, and whether the player owns it.
#include <string>

#include "game/services/booster.h"

namespace Ruskel {

class ISkinInfo {
public:
    virtual ~ISkinInfo() = default;
    virtual std::string Name() const = 0;
    // One line "+<the booster's description of the bonus>" per bonus, joined by "\n".
    virtual std::string Description() const = 0;
    virtual int Cost() const = 0;
    virtual bool IsOwned() const = 0;
    virtual void SetOwned(bool owned) = 0;
    virtual bool IsSelected() const = 0;
    // The skin's first bonus to that booster; 0 when it has none.
    virtual double GetBoosterValue(Booster booster) const = 0;
};

}  // namespace Ruskel
