/*
 * Checks the lazy ads, which the game can use before the real ad exists. Until SetAd installs one,
 * a lazy banner stores its settings and a lazy full-screen ad refuses shows. SetAd replays what
 * was stored, starts the first load by itself and links the events of the new ad to the observers
 * already added. The two lazy full-screen ads share one capper, so they also exclude each other
 * while a show runs and for a short time after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ads/capper.h"
#include "framework/ads/lazy_banner_ad.h"
#include "framework/ads/lazy_full_screen_ad.h"
#include "tests/framework/ads/ad_test_support.h"

namespace {

using namespace OvraTest;
using Ovra::Internal::Capper;
using Ovra::Internal::LazyBannerAd;
using Ovra::Internal::LazyFullScreenAd;

class LazyBannerAdTest : public AdClockTest {
protected:
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeBannerAd> real = std::make_shared<FakeBannerAd>("R", journal);
    LazyBannerAd lazy;
};

TEST_F(LazyBannerAdTest, RemembersTheGameSettingsUntilTheRealBannerArrives) {
    lazy.SetAnchor({0.5f, 0});
    lazy.SetPosition({540, 0});
    lazy.SetVisible(true);
    EXPECT_TRUE(lazy.IsVisible());
    // Without a size set by the game and without a real banner there is nothing to report, so the
    // size reads as zero.
    EXPECT_EQ(lazy.Size(), (FloatPair{0, 0}));
    EXPECT_FALSE(lazy.IsLoaded());
    auto early = lazy.Load();
    EXPECT_FALSE(early.Result());

    lazy.SetAd(real);
    // The settings are replayed before the load. No size entry appears because the game never set
    // one, so the real banner keeps its own size and Size() reads it from there.
    EXPECT_EQ(*journal, (std::vector<std::string>{"R visible true", "R anchor 0.5 0", "R position 540 0", "R load"}));
    real->size = {320, 50};
    EXPECT_EQ(lazy.Size(), (FloatPair{320, 50}));
}

TEST_F(LazyBannerAdTest, ASizeSetEarlyIsPassedOnAndReadBack) {
    lazy.SetSize({320, 50});
    lazy.SetAd(real);
    // Visibility, anchor and position are sent even when the game left them at their defaults. The
    // load goes out although nobody called Load.
    EXPECT_EQ(*journal, (std::vector<std::string>{"R visible false", "R anchor 0 0", "R position 0 0",
                                                  "R size 320 50", "R load"}));
    // A size set by the game wins over the one the real banner reports later.
    real->size = {640, 100};
    EXPECT_EQ(lazy.Size(), (FloatPair{320, 50}));
}

TEST_F(LazyBannerAdTest, AFreshAdOfAVisibleBannerIsHiddenAndShownBeforeItIsForwarded) {
    lazy.SetVisible(true);
    lazy.SetAd(real);
    journal->clear();
    lazy.AddObserver({.OnLoaded = [&] { journal->push_back("lazy loaded"); }});
    real->RaiseLoaded();
    // The banner is switched off and on again for the fresh ad, and observers hear of it only
    // after that, so they find it already visible.
    EXPECT_EQ(*journal, (std::vector<std::string>{"R visible false", "R visible true", "lazy loaded"}));

    lazy.SetVisible(false);
    journal->clear();
    real->RaiseLoaded();
    // A hidden banner is left alone: only the event goes through.
    EXPECT_EQ(*journal, (std::vector<std::string>{"lazy loaded"}));
}

class LazyFullScreenAdTest : public AdClockTest {
protected:
    // Both lazy ads hold this same capper. Its 0.1 s cooldown is the 100 ms step used in the tests
    // below.
    std::shared_ptr<Capper> shared = std::make_shared<Capper>(0.1f);
    std::shared_ptr<FakeFullScreenAd> interstitial = std::make_shared<FakeFullScreenAd>();
    std::shared_ptr<FakeFullScreenAd> rewarded = std::make_shared<FakeFullScreenAd>();
    LazyFullScreenAd lazyInterstitial{shared};
    LazyFullScreenAd lazyRewarded{shared};
};

TEST_F(LazyFullScreenAdTest, AnEmptyLazyAdIsNotInitializedAndLeavesTheCapperAlone) {
    EXPECT_EQ(lazyInterstitial.Show().Result(), AdResult::NotInitialized);
    // A show that cannot start must not lock the shared capper, or it would block the other lazy
    // ad for nothing.
    EXPECT_FALSE(shared->IsCapped());
    EXPECT_FALSE(lazyInterstitial.IsLoaded());
    EXPECT_FALSE(lazyInterstitial.Load().Result());
}

TEST_F(LazyFullScreenAdTest, OneFullScreenShowAtATimeThenAShortCooldown) {
    lazyInterstitial.SetAd(interstitial);
    lazyRewarded.SetAd(rewarded);
    EXPECT_EQ(interstitial->loads, 1);  // the first load starts on arrival
    EXPECT_EQ(rewarded->loads, 1);

    auto show = lazyInterstitial.Show();
    EXPECT_EQ(lazyRewarded.Show().Result(), AdResult::Capped);
    EXPECT_EQ(rewarded->shows, 0);
    // 500 ms is far longer than the cooldown, so the Capped result after the show ends proves that
    // the cooldown counts from the end of the show and not from its start.
    Advance(500);
    interstitial->FinishShow(AdResult::Failed);  // a failed show cools down too
    EXPECT_EQ(show.Result(), AdResult::Failed);
    EXPECT_EQ(lazyRewarded.Show().Result(), AdResult::Capped);
    Advance(100);
    auto rewardedShow = lazyRewarded.Show();
    EXPECT_EQ(rewarded->shows, 1);
    rewarded->FinishShow(AdResult::Completed);
    EXPECT_EQ(rewardedShow.Result(), AdResult::Completed);
}

TEST_F(LazyFullScreenAdTest, TheSharedCapperIsReleasedWhenTheShowThrows) {
    lazyInterstitial.SetAd(interstitial);
    interstitial->throwOnShow = true;
    EXPECT_TRUE(lazyInterstitial.Show().IsFaulted());
    // The capper is released through the normal cooldown, so it is free only after 100 ms, also
    // when the show threw at once or its task faulted later.
    Advance(100);
    EXPECT_FALSE(shared->IsCapped());

    interstitial->throwOnShow = false;
    auto show = lazyInterstitial.Show();
    interstitial->FailShow();
    EXPECT_TRUE(show.IsFaulted());
    Advance(100);
    EXPECT_FALSE(shared->IsCapped());
}

TEST_F(LazyFullScreenAdTest, EventsFollowOnlyTheInstalledAd) {
    int results = 0;
    lazyInterstitial.AddObserver({.OnLoadResult = [&](const Ovra::AdLoadResult&) { ++results; }});
    lazyInterstitial.SetAd(interstitial);
    interstitial->RaiseLoadResult({"ad_mob", true, 0, ""});
    EXPECT_EQ(results, 1);
    // Installing a second ad unhooks the first. Its next event is lost and only the new ad's event
    // counts, so the total is 1 + 1 = 2. The observer stays with the lazy ad and need not be added
    // again.
    lazyInterstitial.SetAd(rewarded);
    interstitial->RaiseLoadResult({"ad_mob", true, 0, ""});
    rewarded->RaiseLoadResult({"ad_mob", true, 0, ""});
    EXPECT_EQ(results, 2);
}

}  // namespace
