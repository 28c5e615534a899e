#include "game/world/handlers/random_handler.h"

#include <cstdint>
#include <random>

namespace Ruskel {

RandomFloat DefaultRandomFloat() {
    return [](float lo, float hiInclusive) {
        thread_local std::mt19937 engine{std::random_device{}()};
        // A whole number in [0, 2^24] scaled onto the range reaches both ends.
        constexpr std::uint32_t kSteps = 1u << 24;
        std::uniform_int_distribution<std::uint32_t> steps(0, kSteps);
        return lo + (hiInclusive - lo) * (static_cast<float>(steps(engine)) / static_cast<float>(kSteps));
    };
}

HandleResult RandomHandler::Handle(IEntityManager& manager, const GridInfo& info, const ITileData& data) {
    if (entries_.empty()) return HandleResult::NotHandled();
    float r = random_(0.0f, totalWeight_);
    for (const auto& [weight, handler] : entries_) {
        if (r < weight) return handler->Handle(manager, info, data);
        r -= weight;
    }
    // Past every entry (a draw at the very top of the range): the last entry that can be drawn at all, so
    // that a weight of 0 is never picked (a coin rate of 1 makes every dot a coin).
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->first > 0) return it->second->Handle(manager, info, data);
    return entries_.back().second->Handle(manager, info, data);
}

}  // namespace Ruskel
