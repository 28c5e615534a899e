/*
 * Checks weighted index selection and clamped 64-bit addition. Most selection tests pass in their
 * own source of draws, either a sweep over the whole range or a fixed end of it, which makes the
 * results exact instead of statistical.
 */
#include "game/common/math_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace {

using Ruskel::MathUtils::GetRandomIndexWithWeight;
using Ruskel::MathUtils::RandomRange;
using Ruskel::MathUtils::SaturatingAdd;

// Answers every draw in [lo, hi] once, one per call, recording the bounds asked for.
struct SweepRandom {
    std::int64_t next = 0;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    int calls = 0;
    // The returned function captures this, so the SweepRandom must outlive it.
    RandomRange Source() {
        return [this](std::int64_t l, std::int64_t h) {
            lo = l;
            hi = h;
            ++calls;
            return l + (next++ % (h - l + 1));
        };
    }
};

// Makes as many draws as the total weight. The sweep then yields each value from 1 to the total
// once, so the counts must equal the weights, and an index of weight zero gets no entry.
std::map<int, int> Histogram(const std::vector<int>& weights) {
    SweepRandom random;
    const RandomRange source = random.Source();
    std::int64_t total = 0;
    for (int w : weights) total += w;
    std::map<int, int> counts;
    for (std::int64_t i = 0; i < total; ++i) ++counts[GetRandomIndexWithWeight(weights, source)];
    return counts;
}

TEST(GetRandomIndexWithWeight, EachIndexWinsExactlyItsWeightOfTheDraws) {
    EXPECT_EQ(Histogram({1, 1}), (std::map<int, int>{{0, 1}, {1, 1}}));
    EXPECT_EQ(Histogram({0, 5}), (std::map<int, int>{{1, 5}}));
    // The total is 10: draws 1 to 3 pick index 0, 4 and 5 pick index 2, and 6 to 10 pick index 3.
    EXPECT_EQ(Histogram({3, 0, 2, 5}), (std::map<int, int>{{0, 3}, {2, 2}, {3, 5}}));
}

TEST(GetRandomIndexWithWeight, DrawsFromOneToTheTotal) {
    SweepRandom random;
    const std::vector<int> weights{2, 3, 4};
    GetRandomIndexWithWeight(weights, random.Source());
    EXPECT_EQ(random.lo, 1);
    EXPECT_EQ(random.hi, 9);
}

TEST(GetRandomIndexWithWeight, TrivialListsAnswerZeroWithoutDrawing) {
    SweepRandom random;
    const RandomRange source = random.Source();
    EXPECT_EQ(GetRandomIndexWithWeight(std::vector<int>{}, source), 0);
    EXPECT_EQ(GetRandomIndexWithWeight(std::vector<int>{7}, source), 0);
    EXPECT_EQ(random.calls, 0);
}

TEST(GetRandomIndexWithWeight, NoPositiveTotalAnswersZero) {
    SweepRandom random;
    const RandomRange source = random.Source();
    EXPECT_EQ(GetRandomIndexWithWeight(std::vector<int>{0, 0, 0}, source), 0);
    // The weights sum to -1, which leaves no range to draw from, so the source is not asked.
    EXPECT_EQ(GetRandomIndexWithWeight(std::vector<int>{-2, 1}, source), 0);
    EXPECT_EQ(random.calls, 0);
}

// The total of 4,000,000,000 does not fit in 32 bits, so it has to be summed in 64. The highest
// draw then lands on index 1 and the lowest on index 0.
TEST(GetRandomIndexWithWeight, LargeWeightsDoNotOverflow) {
    const std::vector<int> weights{2'000'000'000, 2'000'000'000};
    EXPECT_EQ(GetRandomIndexWithWeight(weights, [](std::int64_t, std::int64_t hi) { return hi; }), 1);
    EXPECT_EQ(GetRandomIndexWithWeight(weights, [](std::int64_t lo, std::int64_t) { return lo; }), 0);
}

// The source answers 12 for a total of 2; the last index is the answer instead of one past the
// end.
TEST(GetRandomIndexWithWeight, SourceAboveTheTotalStaysInTheList) {
    const std::vector<int> weights{1, 1};
    EXPECT_EQ(GetRandomIndexWithWeight(weights, [](std::int64_t, std::int64_t hi) { return hi + 10; }), 1);
}

TEST(GetRandomIndexWithWeight, DefaultSourceNeverPicksAZeroWeight) {
    const std::vector<int> weights{0, 4, 0, 1};
    for (int i = 0; i < 200; ++i) {
        const int index = GetRandomIndexWithWeight(weights);
        EXPECT_TRUE(index == 1 || index == 3) << index;
    }
}

// The result stops at the nearer end instead of wrapping. Opposite signs cannot overflow, so kMin
// + kMax is exactly -1.
TEST(SaturatingAdd, HoldsAtTheEndsOfTheRange) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t a, b, sum;
    } cases[] = {
        {2, 3, 5}, {-2, -3, -5}, {kMax, 1, kMax}, {kMax, kMax, kMax}, {kMax - 1, 1, kMax},
        {kMin, -1, kMin}, {kMin, kMin, kMin}, {kMin, kMax, -1}, {kMax, -1, kMax - 1}, {1800, kMax, kMax},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
