/*
 * Checks how analytics parameters become the SDK's C values: which type tag and field each kind
 * uses, and where long text is cut. Keys and event names end at 40 characters and text values at
 * 100, but a name logged without parameters goes through whole.
 */
#include "framework/sdk/firebase_analytics_impl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Ovra;
using Ovra::Internal::SdkParameters;

// Only the field that belongs to type is compared, so the others can keep their defaults.
struct Expected {
    std::string key;
    int type;
    std::int64_t intValue = 0;
    double doubleValue = 0;
    std::string text = {};
};

TEST(SdkParameters, ConvertEachValueByItsType) {
    const std::string longKey(45, 'k');
    const std::string longText(150, 't');
    struct Case {
        std::string key;
        AnalyticsValue value;
        Expected expected;
    };
    // Booleans become the integers 1 and 0, and an empty value still takes a slot. The numbers 0.5
    // and 2.25 are exact in binary, so they can be compared for equality. The 45-character key
    // comes out with 40, the 150-character text with 100.
    const std::vector<Case> cases{
        {"flag", true, {"flag", OVRA_SDK_VALUE_INT, 1}},
        {"off", false, {"off", OVRA_SDK_VALUE_INT, 0}},
        {"i32", std::int32_t{-3}, {"i32", OVRA_SDK_VALUE_INT, -3}},
        {"i64", std::int64_t{1} << 40, {"i64", OVRA_SDK_VALUE_INT, std::int64_t{1} << 40}},
        {"f", 0.5f, {"f", OVRA_SDK_VALUE_DOUBLE, 0, 0.5}},
        {"d", 2.25, {"d", OVRA_SDK_VALUE_DOUBLE, 0, 2.25}},
        {"s", std::string("hi"), {"s", OVRA_SDK_VALUE_TEXT, 0, 0, "hi"}},
        {"long", longText, {"long", OVRA_SDK_VALUE_TEXT, 0, 0, std::string(100, 't')}},
        {"none", std::monostate{}, {"none", OVRA_SDK_VALUE_NONE}},
        {longKey, 1, {std::string(40, 'k'), OVRA_SDK_VALUE_INT, 1}},
    };
    AnalyticsParameters parameters;
    for (const Case& c : cases) parameters.Set(c.key, c.value);
    const SdkParameters converted(parameters);
    // All keys differ, so no Set replaces an earlier entry and the results can be matched to the
    // cases by position.
    ASSERT_EQ(converted.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ovra_sdk_value& v = converted.Values()[i];
        const Expected& e = cases[i].expected;
        EXPECT_EQ(std::string(v.key), e.key);
        EXPECT_EQ(v.type, e.type) << e.key;
        if (e.type == OVRA_SDK_VALUE_INT) {
            EXPECT_EQ(v.int_value, e.intValue) << e.key;
        } else if (e.type == OVRA_SDK_VALUE_DOUBLE) {
            EXPECT_EQ(v.double_value, e.doubleValue) << e.key;
        } else if (e.type == OVRA_SDK_VALUE_TEXT) {
            EXPECT_EQ(std::string(v.text_value), e.text) << e.key;
        }
    }
}

TEST(SdkParameters, TheEventNameIsCutButNamesLoggedAloneAreNot) {
    struct Recorded {
        std::vector<std::string> names;
    };
    // Static so that the lambda below can use it without a capture, which a plain function pointer
    // would not allow.
    static Recorded recorded;
    // The static list survives a repeated run of the test in one process.
    recorded.names.clear();
    Internal::SdkApi api;
    api.logEvent = [](const char* name, const ovra_sdk_value*, size_t) { recorded.names.emplace_back(name); };
    Internal::FirebaseAnalyticsImpl impl(&api);
    const std::string name(45, 'n');
    // With a parameter list, even an empty one, 45 characters are cut to 40; the overload on the
    // next line keeps all 45.
    impl.LogEvent(name, AnalyticsParameters{});
    impl.LogEvent(name);
    ASSERT_EQ(recorded.names.size(), 2u);
    EXPECT_EQ(recorded.names[0], std::string(40, 'n'));
    EXPECT_EQ(recorded.names[1], name);
}

}  // namespace
