/*
 * Checks the analytics helpers that work without a manager: the prefix that marks library events,
 * the texts for ad formats and results, the parameters an event gathers from its members, and the
 * printed form of a value. An event type writes its members in WriteParameters, a derived type
 * calls its base there, and Parameters() returns what was written. Each test builds its own
 * values, so the tests share no state.
 */
#include "framework/analytics/analytics_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/analytics/analytics_event.h"

namespace {

using namespace Ovra;

TEST(AnalyticsUtils, LibraryEventNames) {
    EXPECT_EQ(AnalyticsUtils::MakeLibraryEvent("ad"), "ovra_ad");
    EXPECT_TRUE(AnalyticsUtils::IsLibraryEvent("ovra_ad"));
    // The prefix alone is enough. The match is case-sensitive and tied to the first character,
    // which is why "OVRA_ad" and "xovra_ad" fail below.
    EXPECT_TRUE(AnalyticsUtils::IsLibraryEvent("ovra_"));
    EXPECT_FALSE(AnalyticsUtils::IsLibraryEvent("track_click"));
    EXPECT_FALSE(AnalyticsUtils::IsLibraryEvent("OVRA_ad"));
    EXPECT_FALSE(AnalyticsUtils::IsLibraryEvent("xovra_ad"));
}

TEST(AnalyticsUtils, AdTexts) {
    const std::vector<std::pair<int, const char*>> formats{{0, "null"},         {1, "null"},
                                                           {2, "app_open"},     {3, "interstitial"},
                                                           {4, "rewarded_interstitial"}, {5, "rewarded"},
                                                           {6, "null"},         {99, "null"}};
    // Numbers without a text of their own, such as 0, 6 or 99, give the word "null" instead of an
    // error.
    for (const auto& [value, text] : formats) EXPECT_EQ(AnalyticsUtils::ParseAdFormat(value), text) << value;
    const std::vector<std::pair<int, const char*>> results{
        {0, "failed"}, {1, "canceled"},    {2, "completed"},   {3, "not_initialized"}, {4, "not_configured"},
        {5, "capped"}, {6, "no_internet"}, {7, "not_loaded"}, {8, "null"},            {-1, "null"}};
    for (const auto& [value, text] : results) EXPECT_EQ(AnalyticsUtils::ParseAdResult(value), text) << value;

    enum class Format { Banner, Rectangle, AppOpen, Interstitial, RewardedInterstitial, Rewarded, Null };
    // The parser cannot know this local enum, so it goes by the number: Rewarded is the sixth
    // enumerator, value 5, as in the table above.
    EXPECT_EQ(AnalyticsUtils::ParseAdFormat(Format::Rewarded), "rewarded");
}

struct LevelEvent : DynamicAnalyticsEvent {
    std::string Result;
    int Level = 0;
    std::string EventName() const override { return "track_level"; }
    void WriteParameters(AnalyticsParameters& out) const override {
        out.Set("result", Result);
        out.Set("level", Level);
    }
};

struct LevelEndedEvent : LevelEvent {
    int Duration = 0;
    void WriteParameters(AnalyticsParameters& out) const override {
        // The base has to write first. Called last, it would set "level" back to 3 instead of
        // leaving 1003.
        LevelEvent::WriteParameters(out);
        out.Set("duration", Duration);
        out.Set("level", Level + 1000);  // a later member with the same key wins, in its first place
    }
};

TEST(DynamicAnalyticsEvent, ParametersFollowTheMembers) {
    LevelEndedEvent event;
    event.Result = "win";
    event.Level = 3;
    event.Duration = 1500;
    const AnalyticsParameters expected{
        {"result", std::string("win")}, {"level", 1003}, {"duration", 1500}};
    EXPECT_EQ(event.Parameters(), expected);
    // Parameters() reads the members again on each call, so a change after an earlier call is
    // seen.
    event.Result = "lose";
    EXPECT_EQ(*event.Parameters().Find("result"), AnalyticsValue(std::string("lose")));
}

TEST(AnalyticsValue, TextForms) {
    const std::vector<std::pair<AnalyticsValue, std::string>> cases{
        {std::monostate{}, ""},          {true, "true"},        {false, "false"},
        {std::int32_t{-7}, "-7"},        {std::int64_t{1} << 40, "1099511627776"},
        {0.1f, "0.1"},                   {2.0, "2"},            {std::string("t"), "t"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(AnalyticsValueToText(value), text);
    // A literal text stays a text.
    AnalyticsParameters p;
    // A char pointer converts to bool by a built-in conversion, which overload resolution prefers
    // to building a std::string, so a literal could easily end up as true.
    p.Set("k", "literal");
    EXPECT_TRUE(std::holds_alternative<std::string>(*p.Find("k")));
}

}  // namespace
