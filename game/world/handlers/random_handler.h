#pragma once
// RandomHandler: picks one of its handlers by weight for each tile. A draw r from [0, total weight] (both
// ends included) walks the entries in order: r below an entry's weight picks it, otherwise the weight is
// taken off r; a draw past every entry (only at the very top of the range) picks the last entry of
// positive weight (the last one when none has), so an entry of weight 0 is never picked. Without entries
// nothing is handled.
#include <functional>
#include <utility>
#include <vector>

#include "game/world/handlers/tile_handler.h"

namespace Ruskel {

// A uniform draw from [lo, hiInclusive].
using RandomFloat = std::function<float(float lo, float hiInclusive)>;
// A std::mt19937 of this thread, seeded once from std::random_device.
RandomFloat DefaultRandomFloat();

class RandomHandler final : public ITileHandler {
public:
    explicit RandomHandler(RandomFloat random = DefaultRandomFloat()) : random_(std::move(random)) {}

    RandomHandler& AddHandler(float weight, TileHandlerPtr handler) {
        entries_.emplace_back(weight, std::move(handler));
        totalWeight_ += weight;
        return *this;
    }
    float TotalWeight() const { return totalWeight_; }

    HandleResult Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) override;

private:
    RandomFloat random_;
    std::vector<std::pair<float, TileHandlerPtr>> entries_;
    float totalWeight_ = 0;
};

}  // namespace Ruskel
