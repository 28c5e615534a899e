#pragma once
// A view of one booster: its configured name and description, and the level the player reached.
#include <string>

namespace Ruskel {

class IBoosterInfo {
public:
    virtual ~IBoosterInfo() = default;
    virtual std::string Name() const = 0;
    // FormatDescription(Value()).
    virtual std::string Description() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    // The number of configured levels minus 1.
    virtual int MaxLevel() const = 0;
    // The price of the next upgrade; at the top level, the top level's own cost.
    virtual int Cost() const = 0;
    // The booster's effect at the current level (the top level's beyond it).
    virtual double Value() const = 0;
    virtual std::string FormatDescription(double value) const = 0;
};

}  // namespace Ruskel
