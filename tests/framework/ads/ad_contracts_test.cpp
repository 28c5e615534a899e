/*
 * Pins the numeric values and texts of the ad enums, which configuration ids and analytics events
 * are built from. Each enum test walks a table of expected values and checks the Null entry or
 * unknown ids separately where the enum has them. The last test checks that an ad event builds its
 * parameters from the same analytics texts. Renumbering or renaming a value fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/ads/ad_event.h"
#include "framework/ads/ad_format.h"
#include "framework/ads/ad_network.h"
#include "framework/ads/ad_result.h"
#include "framework/ads/banner_ad.h"
#include "framework/ads/full_screen_ad.h"
#include "framework/ads/multi_ad.h"

namespace {

using Ovra::AdFormat;
using Ovra::AdNetwork;
using Ovra::AdResult;

// Each row holds the enum value, its number, its configuration id and its analytics text. The two
// texts are separate mappings: Banner has the id "banner" but reports "null" to analytics, and so
// does Rectangle, whose id is the shortened "rect".
TEST(AdFormatTest, ConfigurationIdsAndAnalyticsTexts) {
    const std::vector<std::tuple<AdFormat, int, std::string, std::string>> cases{
        {AdFormat::Banner, 0, "banner", "null"},
        {AdFormat::Rectangle, 1, "rect", "null"},
        {AdFormat::AppOpen, 2, "app_open", "app_open"},
        {AdFormat::Interstitial, 3, "interstitial", "interstitial"},
        {AdFormat::RewardedInterstitial, 4, "rewarded_interstitial", "rewarded_interstitial"},
        {AdFormat::Rewarded, 5, "rewarded", "rewarded"},
    };
    for (const auto& [format, value, id, text] : cases) {
        EXPECT_EQ(static_cast<int>(format), value) << id;
        EXPECT_EQ(Ovra::ToConfigId(format), id);
        EXPECT_EQ(Ovra::ParseAdFormatId(id), format) << id;
        EXPECT_EQ(Ovra::ToAnalyticsText(format), text) << id;
    }
    EXPECT_EQ(static_cast<int>(AdFormat::Null), 6);
    // Parsing needs an exact match, so a capital letter or a trailing space gives Null, as an
    // empty or unknown id does.
    for (const char* other : {"", "Banner", "native", "rewarded "}) {
        EXPECT_EQ(Ovra::ParseAdFormatId(other), AdFormat::Null) << other;
    }
    // Null has an empty id but a written analytics text, so an event without a format still
    // carries a value.
    EXPECT_EQ(Ovra::ToConfigId(AdFormat::Null), "");
    EXPECT_EQ(Ovra::ToAnalyticsText(AdFormat::Null), "null");
}

TEST(AdNetworkTest, ConfigurationIds) {
    const std::vector<std::tuple<AdNetwork, int, std::string>> cases{
        {AdNetwork::AdMob, 0, "ad_mob"},
        {AdNetwork::FacebookAds, 1, "facebook_ads"},
        {AdNetwork::IronSource, 2, "iron_source"},
        {AdNetwork::HostAds, 3, "host_ads"},
    };
    for (const auto& [network, value, id] : cases) {
        EXPECT_EQ(static_cast<int>(network), value) << id;
        EXPECT_EQ(Ovra::ToConfigId(network), id);
        EXPECT_EQ(Ovra::ParseAdNetworkId(id), network) << id;
    }
    EXPECT_EQ(static_cast<int>(AdNetwork::Null), 4);
    // The underscore counts: "ad_mob" parses to AdMob, while "admob" falls back to Null.
    EXPECT_EQ(Ovra::ParseAdNetworkId("admob"), AdNetwork::Null);
    EXPECT_EQ(Ovra::ParseAdNetworkId(""), AdNetwork::Null);
    EXPECT_EQ(Ovra::ToConfigId(AdNetwork::Null), "");
}

TEST(AdResultTest, ValuesAndAnalyticsTexts) {
    const std::vector<std::tuple<AdResult, int, std::string>> cases{
        {AdResult::Failed, 0, "failed"},           {AdResult::Canceled, 1, "canceled"},
        {AdResult::Completed, 2, "completed"},     {AdResult::NotInitialized, 3, "not_initialized"},
        {AdResult::NotConfigured, 4, "not_configured"}, {AdResult::Capped, 5, "capped"},
        {AdResult::NoInternet, 6, "no_internet"},  {AdResult::NotLoaded, 7, "not_loaded"},
    };
    for (const auto& [result, value, text] : cases) {
        EXPECT_EQ(static_cast<int>(result), value) << text;
        EXPECT_EQ(Ovra::ToAnalyticsText(result), text);
    }
}

TEST(AdEventTest, NameAndParametersFollowTheFields) {
    Ovra::AdEvent event;
    event.Format = AdFormat::Banner;
    event.Result = AdResult::Completed;
    EXPECT_EQ(event.EventName(), "ovra_ad");
    EXPECT_EQ(event.Parameters(), (Ovra::AnalyticsParameters{{"format", std::string("null")},
                                                             {"result", std::string("completed")}}));
    // The same event object is changed and read again, so parameters kept from the first call
    // would fail here.
    event.Format = AdFormat::Rewarded;
    event.Result = AdResult::NoInternet;
    EXPECT_EQ(event.Parameters(), (Ovra::AnalyticsParameters{{"format", std::string("rewarded")},
                                                             {"result", std::string("no_internet")}}));
}

}  // namespace
