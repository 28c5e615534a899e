/*
 * Starts loads and shows on the null ads, moves a test clock by one second and only then reads the
 * tasks. A scripted random source supplies known draws so that outcomes can be predicted; one test
 * takes the default source and checks proportions instead. The banner test needs no clock, as it
 * covers geometry alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/ads/null_ad.h"
#include "framework/ads/null_banner_ad.h"
#include "framework/ads/null_full_screen_ad.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;

class NullAdsTest : public AdClockTest {};

TEST_F(NullAdsTest, ALoadAnswersAfterOneSecondAndTellsNobody) {
    auto random = std::make_shared<ScriptedRandom>();
    // Draw 0 makes a load succeed and draw 1 makes it fail, hence true for the first task and
    // false for the second.
    random->ints = {0, 1};
    Ovra::NullAd ad(random);
    int events = 0;
    ad.AddObserver({.OnLoaded = [&] { ++events; }, .OnLoadResult = [&](const Ovra::AdLoadResult&) { ++events; }});

    auto first = ad.Load();
    auto second = ad.Load();  // independent, with its own draw
    Advance(999);
    EXPECT_FALSE(first.IsCompleted());
    Advance(1);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(events, 0);
}

TEST_F(NullAdsTest, EveryDrawHasItsShowResult) {
    // The index is the draw. Canceled stands at both 1 and 5, and Capped at none.
    const AdResult expected[] = {AdResult::Failed,        AdResult::Canceled,   AdResult::Completed,
                                 AdResult::NotInitialized, AdResult::NotConfigured, AdResult::Canceled,
                                 AdResult::NoInternet,    AdResult::NotLoaded};
    auto random = std::make_shared<ScriptedRandom>();
    for (int draw = 0; draw < 8; ++draw) random->ints.push_back(draw);
    Ovra::NullFullScreenAd ad(random);
    std::vector<Engine::Task<AdResult>> shows;
    for (int i = 0; i < 8; ++i) shows.push_back(ad.Show());
    Advance(1000);
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(shows[i].IsCompleted());
        EXPECT_EQ(shows[i].Result(), expected[i]) << "draw " << i;
    }
}

TEST_F(NullAdsTest, TheDefaultSourceNeverCapsAndCancelsTwiceAsOften) {
    Ovra::NullFullScreenAd ad;
    std::vector<Engine::Task<AdResult>> shows;
    // With eight equally likely draws, about 500 shows give Completed and 1000 Canceled. Canceled
    // minus twice Completed then has a standard deviation near 55, well inside the margin of 200.
    for (int i = 0; i < 4000; ++i) shows.push_back(ad.Show());
    Advance(1000);
    std::map<AdResult, int> counts;
    for (const auto& show : shows) ++counts[show.Result()];
    EXPECT_EQ(counts[AdResult::Capped], 0);
    EXPECT_GT(counts[AdResult::Canceled], 2 * counts[AdResult::Completed] - 200);
    EXPECT_LT(counts[AdResult::Canceled], 2 * counts[AdResult::Completed] + 200);
    EXPECT_GT(counts[AdResult::Failed], 300);
}

TEST(NullBannerAdTest, GeometryKeepsTheAnchorPointInPlace) {
    Ovra::NullBannerAd banner;
    EXPECT_EQ(banner.Size(), (FloatPair{0, 0}));
    EXPECT_FALSE(banner.IsVisible());
    banner.SetAnchor({0.5f, 1.0f});  // without a size the corner stays
    EXPECT_EQ(banner.TopLeft(), (FloatPair{0, 0}));

    Ovra::NullBannerAd sized;
    sized.SetSize({100, 50});
    sized.SetAnchor({0.5f, 1.0f});
    EXPECT_EQ(sized.TopLeft(), (FloatPair{-50, -50}));
    sized.SetPosition({200, 400});
    EXPECT_EQ(sized.TopLeft(), (FloatPair{150, 350}));
    // The corner is position minus anchor times size, so growing the banner moves it to 200 - 0.5
    // * 200 = 100 and 400 - 1 * 100 = 300.
    sized.SetSize({200, 100});
    EXPECT_EQ(sized.TopLeft(), (FloatPair{100, 300}));
    sized.SetVisible(true);
    EXPECT_TRUE(sized.IsVisible());
}

}  // namespace
