#include "game/common/math_utils.h"

#include <limits>
#include <random>

namespace Ruskel::MathUtils {

RandomRange DefaultRandom() {
    return [](std::int64_t lo, std::int64_t hiInclusive) {
        thread_local std::mt19937_64 engine{std::random_device{}()};
        return std::uniform_int_distribution<std::int64_t>(lo, hiInclusive)(engine);
    };
}

int GetRandomIndexWithWeight(std::span<const int> weights, const RandomRange& random) {
    if (weights.size() < 2) return 0;
    std::int64_t total = 0;
    for (int weight : weights) total += weight;
    // Nothing to choose from: without this guard the walk below would run past the list.
    if (total <= 0) return 0;
    std::int64_t r = random(1, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) return static_cast<int>(i);
    }
    // Reached only when the source answers above the total.
    return static_cast<int>(weights.size() - 1);
}

int GetRandomIndexWithWeight(std::span<const int> weights) {
    static thread_local const RandomRange random = DefaultRandom();
    return GetRandomIndexWithWeight(weights, random);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace Ruskel::MathUtils
