#pragma once
#include <cstdint>
#include <functional>
#include <span>

namespace Ruskel::MathUtils {

// A source of whole numbers: answers a number in [lo, hiInclusive], uniformly.
using RandomRange = std::function<std::int64_t(std::int64_t lo, std::int64_t hiInclusive)>;

// The default source: a std::mt19937_64 of this thread, seeded once from std::random_device.
RandomRange DefaultRandom();

// A random index, each index chosen with a probability proportional to its weight: with fewer than
// two weights, or a total weight of 0 or less, the answer is 0; otherwise r is drawn from 1 to the
// total and the first index at which the running r minus the weights so far reaches 0 or below wins.
int GetRandomIndexWithWeight(std::span<const int> weights, const RandomRange& random);
int GetRandomIndexWithWeight(std::span<const int> weights);

// a + b, held at the ends of the range instead of running past them (stored times and balances may hold
// any value).
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace Ruskel::MathUtils
