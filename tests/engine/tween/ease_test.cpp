/*
 * Pins the shape of the easing curves that tweens use to turn elapsed time into progress. A table
 * gives one midpoint per curve, and a parameterised test checks it together with the two ends, 0
 * and 1. Separate tests cover overshoot, input outside 0 to 1, and the mapping between curves and
 * their names.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

struct EaseCase {
    Ease ease;
    float half;  // value at t = 0.5
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndMatchesTheMidpoint) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << EaseName(c.ease);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << EaseName(c.ease);
    // The table's values are rounded to about seven digits, hence a tolerance here where the ends
    // are compared more tightly.
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f) << EaseName(c.ease);
}

// An Out curve mirrors its In curve, so their midpoints add up to 1: InCubic 0.5^3 = 0.125,
// OutCubic 0.875. The InOut curves all cross at 0.5. The curve's name becomes the test's name, so
// it must be unique and made of characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InBack, -0.0876975f},
                      EaseCase{Ease::OutBack, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f},
                      EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
                      EaseCase{Ease::InOutElastic, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

TEST(Ease, BackCurvesOvershoot) {
    // OutBack passes the target before settling; InBack first pulls back below the start.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(Ease, TimeOutsideTheUnitRangeIsClamped) {
    // OutBack would run far from its end values if time were not clamped first.
    EXPECT_EQ(Evaluate(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::OutBack, 2.0f), 1.0f);
    // NaN fails every ordered comparison, so a plain range check can let it through; here it
    // counts as the start.
    EXPECT_EQ(Evaluate(Ease::Linear, std::nanf("")), 0.0f);
}

TEST(Ease, NamesRoundTrip) {
    // The loop relies on the enumerators being consecutive, with Linear first and InOutBounce
    // last. A curve added outside that range would go untested.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        auto parsed = ParseEase(EaseName(e));
        ASSERT_TRUE(parsed.has_value()) << i;
        EXPECT_EQ(*parsed, e);
    }
    // Names are matched with their case.
    EXPECT_FALSE(ParseEase("outback").has_value());
    EXPECT_FALSE(ParseEase("").has_value());
}

}  // namespace
}  // namespace Engine
